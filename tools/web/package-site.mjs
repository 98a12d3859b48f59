// Packages the browser build into the site that is served: the game's files under content-hashed names
// (cached for a year, a new build is new names), index.html told those names and sizes, the web app
// manifest and its icons, and the service worker with a cache named for the build. Every file but the
// PNG icons gets brotli and gzip copies beside it, which web/serve.mjs sends to browsers that take them.
//   node tools/web/package-site.mjs BUILD_DIR WEB_DIR SITE_DIR
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, readdirSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { extname, join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const [buildDir, webDir, siteDir] = process.argv.slice(2);
if (!siteDir) {
  console.error('usage: package-site.mjs BUILD_DIR WEB_DIR SITE_DIR');
  process.exit(2);
}
const work = `${siteDir}.tmp`;
rmSync(work, { recursive: true, force: true });
mkdirSync(work, { recursive: true });

const hashOf = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 12);
// name -> { name: hashed name, size }
const files = {};
function addHashed(sourcePath, name) {
  const bytes = readFileSync(sourcePath);
  const hashed = `${name.slice(0, -extname(name).length)}.${hashOf(bytes)}${extname(name)}`;
  writeFileSync(join(work, hashed), bytes);
  files[name] = { name: hashed, size: bytes.length };
  return hashed;
}

for (const name of ['turret-arena.js', 'turret-arena.wasm', 'turret-arena.data']) addHashed(join(buildDir, name), name);
for (const size of [192, 512]) addHashed(join(webDir, 'icons', `icon-${size}.png`), `icon-${size}.png`);

const manifest = {
  name: 'Turret Arena',
  short_name: 'Turret Arena',
  description: 'A one-finger arena shooter: steer your ship, your turrets fire on their own.',
  start_url: './',
  scope: './',
  display: 'fullscreen',
  orientation: 'portrait',
  theme_color: '#0B1020',
  background_color: '#0B1020',
  icons: [192, 512].map((size) => ({ src: files[`icon-${size}.png`].name, sizes: `${size}x${size}`, type: 'image/png',
                                     purpose: 'any' })),
};
const manifestText = JSON.stringify(manifest, null, 2) + '\n';
writeFileSync(join(work, 'manifest.webmanifest.tmp'), manifestText);
addHashed(join(work, 'manifest.webmanifest.tmp'), 'manifest.webmanifest');
rmSync(join(work, 'manifest.webmanifest.tmp'));

// The build is named by everything it serves.
const build = hashOf(Object.values(files).map((f) => f.name).sort().join('\n'));
const fill = (text) => text.replaceAll('%TA_BUILD%', build).replaceAll('%TA_FILES%', JSON.stringify(files))
  .replaceAll('%TA_MANIFEST%', files['manifest.webmanifest'].name).replaceAll('%TA_ICON%', files['icon-192.png'].name);
writeFileSync(join(work, 'index.html'), fill(readFileSync(join(webDir, 'index.html'), 'utf8')));
const cached = ['./', ...Object.values(files).map((f) => f.name)];
writeFileSync(join(work, 'sw.js'), readFileSync(join(webDir, 'sw.js'), 'utf8').replaceAll('%TA_BUILD%', build)
  .replaceAll('%TA_CACHED%', JSON.stringify(cached)));

for (const name of readdirSync(work)) {
  if (name.endsWith('.png')) continue;
  const bytes = readFileSync(join(work, name));
  writeFileSync(join(work, `${name}.br`), brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  }));
  writeFileSync(join(work, `${name}.gz`), gzipSync(bytes, { level: 9 }));
}
rmSync(siteDir, { recursive: true, force: true });
renameSync(work, siteDir);
let brotli = 0;
for (const name of readdirSync(siteDir))
  if (!name.endsWith('.br') && !name.endsWith('.gz'))
    brotli += readFileSync(join(siteDir, name.endsWith('.png') ? name : `${name}.br`)).length;
console.log(`site ${build} in ${siteDir}: ${brotli} bytes with brotli`);
