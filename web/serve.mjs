// A small static server for the browser build: serves one folder on localhost only, with the types
// WebAssembly streaming needs. A file with a pre-compressed copy beside it (NAME.br, NAME.gz) is sent as
// that copy to a browser that accepts the encoding. Content-hashed names (NAME.0123456789ab.EXT) are
// cached for a year; everything else is revalidated on each use. Every answer has an ETag.
// `node web/serve.mjs FOLDER [PORT]` prints the page's address.
import { createServer } from 'node:http';
import { createReadStream, statSync } from 'node:fs';
import { basename, extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};
const kHashed = /\.[0-9a-f]{12}\.[a-z]+$/;
// Preferred first.
const kEncodings = [['br', '.br'], ['gzip', '.gz']];

function fileStat(file) {
  try {
    const st = statSync(file);
    return st.isFile() ? st : null;
  } catch {
    return null;
  }
}

function accepted(header, coding) {
  return (header || '').split(',').some((part) => {
    const [name, ...params] = part.trim().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    return name.trim() === coding && !(q && Number(q.slice(2)) === 0);
  });
}

/// Starts serving `folder` on 127.0.0.1:`port` (0: any free port). Resolves to { server, url, stats },
/// where stats.bytes counts every byte sent (headers and bodies) and stats.requests every answer.
export function startServer(folder, port = 0) {
  const root = resolve(folder);
  const stats = { requests: 0 };
  const server = createServer((request, response) => {
    stats.requests++;
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    // Nothing outside the folder, whatever the address says.
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    const plain = fileStat(file);
    if (!plain || file.endsWith('.br') || file.endsWith('.gz')) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    let sent = file, st = plain, encoding = null;
    for (const [coding, suffix] of kEncodings) {
      const copy = fileStat(file + suffix);
      if (copy && accepted(request.headers['accept-encoding'], coding)) {
        sent = file + suffix;
        st = copy;
        encoding = coding;
        break;
      }
    }
    const etag = `"${plain.size.toString(16)}-${Math.floor(plain.mtimeMs).toString(16)}${encoding ? '-' + encoding : ''}"`;
    const headers = {
      'Content-Type': kTypes[extname(file)] || 'application/octet-stream',
      'Cache-Control': kHashed.test(basename(file)) ? 'public, max-age=31536000, immutable' : 'no-cache',
      ETag: etag,
      Vary: 'Accept-Encoding',
    };
    if (encoding) headers['Content-Encoding'] = encoding;
    const matches = (request.headers['if-none-match'] || '').split(',').map((t) => t.trim().replace(/^W\//, ''));
    if (matches.includes(etag)) {
      response.writeHead(304, headers).end();
    } else {
      headers['Content-Length'] = st.size;
      response.writeHead(200, headers);
      if (request.method === 'HEAD') response.end();
      else createReadStream(sent).pipe(response);
    }
  });
  // Bytes on the wire, as a visit's budget counts them: what every connection has written.
  const live = new Set();
  let closedBytes = 0;
  server.on('connection', (socket) => {
    live.add(socket);
    socket.on('close', () => {
      live.delete(socket);
      closedBytes += socket.bytesWritten;
    });
  });
  Object.defineProperty(stats, 'bytes', {
    get: () => closedBytes + [...live].reduce((sum, socket) => sum + socket.bytesWritten, 0),
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => {
      done({ server, url: `http://localhost:${server.address().port}/`, stats });
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const folder = process.argv[2] || 'build/web/site';
  const port = Number(process.argv[3] || 8080);
  if (!fileStat(join(folder, 'index.html'))) {
    console.error(`serve: no index.html in ${folder} (build the web version first: tools/web/build)`);
    process.exit(1);
  }
  const { url } = await startServer(folder, port);
  console.log(`Turret Arena is served at ${url} (Ctrl+C stops)`);
}
