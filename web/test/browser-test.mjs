// The browser build in a real browser: Debian's Chromium, headless, driven over its DevTools protocol
// by playwright-core (no browser download), every context a fresh profile. A portrait phone with touch
// plays a battle (no connection banner in the countdown, touch drag, the option button, Escape, a hidden
// page), the pilot plays a battle to its results and the coins are read back after a reload, a second
// tab refuses to start, a browser without WebAssembly or without storage gets its message; the loading
// screen shows its progress and a failed download offers Retry; the site is installable and a reload
// offline plays a battle; a storage quota too small for the replays shows the store notice and keeps the
// progress; a first and a return visit stay within their byte budgets. Prints (never checks) the page's
// figures: first frame on emulated fast and slow 4G, frame rate and frame time at normal and x4 CPU.
//   node web/test/browser-test.mjs [SITE_DIR]      (CHROMIUM=path overrides the browser found on PATH;
//   WEB_TEST_ONLY=battle,update runs only those parts; WEB_TEST_FIGURES=only|skip, see the end)
import { execFileSync } from 'node:child_process';
import { request as httpRequest } from 'node:http';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { startServer } from '../serve.mjs';

const buildDir = process.argv[2] || 'build/web/site';
const kPhone = { width: 360, height: 740 };
// Frames for a popup to finish its opening or closing animation.
const kSettle = 60;
const kNavy = 0x0b1020, kPanel = 0x18213a, kBlack = 0x000000, kNoticeRed = 0xb3263a;
// The byte budgets of a visit: everything the server sends, headers included.
// Holds the store (tens of kilobytes) but not a battle's replay on top of it.
const kStoreQuota = 120e3;
const kFirstVisitBudget = 3.5e6, kReturnVisitBudget = 50e3;
// DevTools' network presets.
const kFast4G = { offline: false, latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8 };
const kSlow4G = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
let failures = 0;

function check(name, ok, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  if (!ok) failures++;
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (tools/install-deps --web installs it; CHROMIUM=path names another)');
}

// The browser's screenshots: 8-bit RGB or RGBA, not interlaced.
function decodePng(buffer) {
  let pos = 8, width = 0, height = 0, channels = 4;
  const data = [];
  while (pos < buffer.length) {
    const length = buffer.readUInt32BE(pos), type = buffer.toString('ascii', pos + 4, pos + 8);
    const body = buffer.subarray(pos + 8, pos + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('unexpected PNG format');
      channels = { 2: 3, 6: 4 }[body[9]];
      if (!channels) throw new Error('unexpected PNG colour type ' + body[9]);
    } else if (type === 'IDAT') data.push(body);
    pos += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels, pixels = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? line[i - channels] : 0, b = previous[i], c = i >= channels ? previous[i - channels] : 0;
      let add = 0;
      if (filter === 1) add = a;
      else if (filter === 2) add = b;
      else if (filter === 3) add = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        add = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = (line[i] + add) & 0xff;
    }
    for (let x = 0; x < width; ++x) {
      for (let k = 0; k < 3; ++k) pixels[(y * width + x) * 4 + k] = line[x * channels + k];
      pixels[(y * width + x) * 4 + 3] = 255;
    }
    previous = line;
  }
  return { width, height, pixels };
}

// A screenshot read in the game's reference units (1080 x 1920, origin at the centre, y up), through the
// same letterbox the game draws with.
class Picture {
  constructor(png) {
    Object.assign(this, decodePng(png));
    this.scale = Math.min(this.width / 1080, this.height / 1920);
    this.left = (this.width - 1080 * this.scale) / 2;
    this.top = (this.height - 1920 * this.scale) / 2;
  }
  pixel(px, py) {
    const i = (Math.min(this.height - 1, Math.max(0, py)) * this.width + Math.min(this.width - 1, Math.max(0, px))) * 4;
    return [this.pixels[i], this.pixels[i + 1], this.pixels[i + 2]];
  }
  static near(p, rgb, tolerance) {
    return Math.abs(p[0] - ((rgb >> 16) & 255)) <= tolerance && Math.abs(p[1] - ((rgb >> 8) & 255)) <= tolerance &&
           Math.abs(p[2] - (rgb & 255)) <= tolerance;
  }
  /// Share of the pixels in a reference rectangle within `tolerance` of `rgb` on every channel.
  share(left, bottom, right, top, rgb, tolerance = 40) {
    let hits = 0, total = 0;
    for (let y = bottom; y < top; y += 6)
      for (let x = left; x < right; x += 6) {
        const [px, py] = this.toPixel(x, y);
        hits += Picture.near(this.pixel(px, py), rgb, tolerance);
        total++;
      }
    return total ? hits / total : 0;
  }
  toPixel(x, y) {
    return [Math.round(this.left + (x + 540) * this.scale), Math.round(this.top + (960 - y) * this.scale)];
  }
  /// Share of the screen rows above the game area that are `rgb` (the letterbox bar).
  barShare(rgb) {
    let hits = 0, total = 0;
    for (let y = 0; y < Math.floor(this.top) - 1; y += 2)
      for (let x = 0; x < this.width; x += 4) {
        hits += Picture.near(this.pixel(x, y), rgb, 8);
        total++;
      }
    return total ? hits / total : 0;
  }
  distinctColours() {
    const seen = new Set();
    for (let i = 0; i < this.pixels.length; i += 4 * 7) seen.add((this.pixels[i] << 16) | (this.pixels[i + 1] << 8) | this.pixels[i + 2]);
    return seen.size;
  }
}

// WEB_TEST_SHOTS=FOLDER keeps every screenshot there, numbered, for a look.
let shots = 0;
async function shoot(page) {
  const png = await page.screenshot({ type: 'png', scale: 'css' });
  if (process.env.WEB_TEST_SHOTS) writeFileSync(join(process.env.WEB_TEST_SHOTS, `shot-${++shots}.png`), png);
  return new Picture(png);
}

async function framesNow(page) {
  return page.evaluate(() => (window.taStats ? window.taStats.frames : 0));
}

async function waitFrames(page, count, timeout = 120000) {
  const start = await framesNow(page);
  await page.waitForFunction((target) => window.taStats && window.taStats.frames >= target, start + count,
                             { timeout, polling: 50 });
}

// Waits on the game's own state: the scene it reports and whether game time runs (0 in the pause menu).
async function waitPaused(page, paused, timeout = 60000) {
  await page.waitForFunction((want) => (window.taTimeScale === 0) === want, paused, { timeout, polling: 50 });
}

function summaryField(lines, field) {
  const line = lines.filter((l) => l.startsWith('summary:')).pop();
  const match = line && line.match(new RegExp(` ${field}=(-?\\d+)`));
  return match ? Number(match[1]) : undefined;
}

async function openPage(context, url) {
  const page = await context.newPage();
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  page.on('pageerror', (error) => lines.push('page error: ' + error.message));
  await page.goto(url);
  return { page, lines };
}

// The point on the page (CSS pixels) of a reference point, for the phone's viewport.
function pagePoint(x, y) {
  const scale = Math.min(kPhone.width / 1080, kPhone.height / 1920);
  return { x: (kPhone.width - 1080 * scale) / 2 + (x + 540) * scale, y: (kPhone.height - 1920 * scale) / 2 + (960 - y) * scale };
}

async function touch(cdp, type, point) {
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: point ? [{ x: point.x, y: point.y, id: 1 }] : [] });
}

async function phoneContext(browser, initScript) {
  const context = await browser.newContext({ viewport: kPhone, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  if (initScript) await context.addInitScript(initScript);
  return context;
}

// Share of the pause panel's plain side strip showing the panel colour: high while the menu is open.
function pausePanelShare(picture) {
  return picture.share(-385, -300, -330, 300, kPanel, 24);
}

async function battle(browser, url) {
  const context = await phoneContext(browser);
  const { page, lines } = await openPage(context, url + '?scene=Game&stage=1&seed=11');
  await page.waitForFunction(() => window.taStats && window.taStats.frames > 0, null, { timeout: 120000 });
  const firstFrameMs = await page.evaluate(() => window.taStats.firstFrameMs);
  const renderer = (lines.find((l) => l.startsWith('Web renderer:')) || 'Web renderer: ?').slice(14);
  console.log(`page load to first frame: ${firstFrameMs.toFixed(0)} ms (renderer: ${renderer})`);
  // The countdown: online, so no connection banner (the desktop's interface check said offline here).
  let picture;
  let bannerShare = 0;
  for (let i = 0; i < 4; ++i) {
    await waitFrames(page, 30);
    picture = await shoot(page);
    bannerShare = Math.max(bannerShare, picture.share(-400, 350, 400, 405, kNoticeRed, 40));
  }
  check('no connection banner during the countdown while the browser is online', bannerShare < 0.05,
        `banner share ${bannerShare.toFixed(2)}`);
  await waitFrames(page, 180);
  picture = await shoot(page);
  check('the battle fills the portrait game area on the navy background', picture.share(-540, -960, 540, 960, kNavy, 24) > 0.2,
        `navy share ${picture.share(-540, -960, 540, 960, kNavy, 24).toFixed(2)}`);
  check('the phone\'s taller screen is letterboxed', picture.barShare(kBlack) > 0.95, `bar share ${picture.barShare(kBlack).toFixed(2)}`);
  check('the battle is drawn (not a blank canvas)', picture.distinctColours() > 40, `${picture.distinctColours()} colours`);

  // Reported, not checked: a headless browser may refuse the screen wake lock.
  const wakeLock = await page.evaluate(() => (navigator.wakeLock ? (window.taWakeLocked ? 'held' : 'not held') : 'no API'));
  console.log(`screen wake lock in battle: ${wakeLock}`);
  const cdp = await context.newCDPSession(page);
  const from = pagePoint(-200, -500), to = pagePoint(200, -300);
  await touch(cdp, 'touchStart', from);
  for (let i = 1; i <= 12; ++i) {
    await touch(cdp, 'touchMove', { x: from.x + ((to.x - from.x) * i) / 12, y: from.y + ((to.y - from.y) * i) / 12 });
    await waitFrames(page, 1);
  }
  await touch(cdp, 'touchEnd');
  await waitFrames(page, 20);
  // Reported, not checked: whether a browser grants the whole screen and the portrait lock is its own.
  console.log(`after the first touch: ${await page.evaluate(() => (document.fullscreenElement ? 'fullscreen' : 'not fullscreen'))}`);
  picture = await shoot(page);
  check('a drag on the lower screen steers and opens no menu', pausePanelShare(picture) < 0.3,
        `panel share ${pausePanelShare(picture).toFixed(2)}`);

  const option = pagePoint(460, 810);
  await touch(cdp, 'touchStart', option);
  await waitFrames(page, 2);
  await touch(cdp, 'touchEnd');
  await waitPaused(page, true);
  await waitFrames(page, kSettle);
  picture = await shoot(page);
  check('a tap on the option button opens the pause menu', pausePanelShare(picture) > 0.6,
        `panel share ${pausePanelShare(picture).toFixed(2)}`);
  if (wakeLock === 'held') {
    const inPause = await page.evaluate(() => window.taWakeLocked);
    check('the screen wake lock held in battle is released in the pause menu', inPause === false, `held in pause: ${inPause}`);
  }

  await page.keyboard.press('Escape');
  await waitPaused(page, false);
  await waitFrames(page, kSettle);
  picture = await shoot(page);
  check('Escape, the back button, closes it again', pausePanelShare(picture) < 0.3, `panel share ${pausePanelShare(picture).toFixed(2)}`);

  await page.evaluate(() => history.back());
  await waitPaused(page, true);
  await waitFrames(page, kSettle);
  picture = await shoot(page);
  check('the browser\'s back gesture is the back button too', pausePanelShare(picture) > 0.6,
        `panel share ${pausePanelShare(picture).toFixed(2)}`);
  await page.keyboard.press('Escape');
  await waitPaused(page, false);
  await waitFrames(page, kSettle);

  // A tab switch: the page reports itself hidden, then visible again.
  const setHidden = (hidden) => page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', { value, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: value ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  await waitPaused(page, true);
  const audioWhileHidden = await page.evaluate(() => {
    const context = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    return context ? context.state : 'none';
  });
  check('the audio is suspended while the page is hidden', audioWhileHidden !== 'running', audioWhileHidden);
  await setHidden(false);
  await waitFrames(page, kSettle);
  picture = await shoot(page);
  check('a hidden page pauses the battle', pausePanelShare(picture) > 0.6, `panel share ${pausePanelShare(picture).toFixed(2)}`);
  const errors = lines.filter((l) => l.startsWith('page error'));
  check('no script errors on the page', errors.length === 0, errors.join('; '));
  const missing = lines.filter((l) => /audio: (missing|cannot reload) clip/.test(l));
  check('every sound clip (Ogg Vorbis) loads', missing.length === 0, missing.slice(0, 3).join('; '));
  console.log(`persistent storage granted: ${await page.evaluate(() => navigator.storage.persisted())}`);
  await context.close();
  return { firstFrameMs, renderer };
}

async function savedProgress(browser, url) {
  const context = await phoneContext(browser);
  const first = await openPage(context, url + '?autoplay&exit-on-results&scene=Game&stage=1&seed=5');
  await first.page.waitForFunction(() => window.taExitCode !== undefined, null, { timeout: 600000, polling: 200 });
  const coins = summaryField(first.lines, 'coins');
  const exitCode = await first.page.evaluate(() => window.taExitCode);
  check('the pilot plays a battle to its results in the browser', exitCode === 0 && summaryField(first.lines, 'rank') !== undefined,
        first.lines.filter((l) => l.startsWith('summary:')).pop());
  // The saved values reach IndexedDB asynchronously: the reload comes once they are there.
  await first.page.waitForFunction(() => window.taStoreSettled && window.taStoreSettled(), null, { timeout: 30000 });
  const second = first.page;
  const reloaded = [];
  second.on('console', (message) => reloaded.push(message.text()));
  await second.goto(url + '?frames=30');
  await second.waitForFunction(() => window.taExitCode !== undefined, null, { timeout: 120000, polling: 100 });
  check('after a reload the saved coins are read back', coins !== undefined && coins !== 5000 && summaryField(reloaded, 'coins') === coins,
        `${coins} before, ${summaryField(reloaded, 'coins')} after`);

  const other = await openPage(context, url + '?frames=30');
  await other.page.waitForFunction(() => window.taMessage !== undefined, null, { timeout: 30000 });
  await other.page.waitForTimeout(1500);
  const otherFrames = await framesNow(other.page);
  const otherMessage = await other.page.evaluate(() => window.taMessage);
  check('a second tab says the game is open elsewhere and does not start', /another tab/.test(otherMessage) && otherFrames === 0,
        `"${otherMessage}", ${otherFrames} frames`);
  await context.close();
}

async function stageFiveFigures(browser, url, cpuRate = 1) {
  const context = await phoneContext(browser);
  const page = await context.newPage();
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  if (cpuRate > 1) await (await context.newCDPSession(page)).send('Emulation.setCPUThrottlingRate', { rate: cpuRate });
  await page.goto(url + '?autoplay&scene=Game&stage=5&seed=3');
  await page.waitForFunction(() => window.taStats && window.taStats.frames > 0, null, { timeout: 120000 });
  const firstFrameMs = await page.evaluate(() => window.taStats.firstFrameMs);
  const renderer = (lines.find((l) => l.startsWith('Web renderer:')) || 'Web renderer: ?').slice(14);
  await waitFrames(page, 300);  // past the countdown
  await page.waitForTimeout(10000);
  const samples = await page.evaluate(() => window.taStats.samples.slice());
  const picture = await shoot(page);
  await context.close();
  // Ten seconds in, the battle may be anywhere (a flash, the results over a dimmer): drawn and letterboxed.
  check(`the ${renderer} renderer draws the stage-5 battle into the letterboxed game area`,
        picture.barShare(kBlack) > 0.95 && picture.distinctColours() > 40,
        `bar share ${picture.barShare(kBlack).toFixed(2)}, ${picture.distinctColours()} colours`);
  const cpu = cpuRate > 1 ? `, CPU x${cpuRate}` : '';
  console.log(`${renderer} renderer${cpu}: page load to first frame ${firstFrameMs.toFixed(0)} ms`);
  const window10 = samples.filter((s) => s[0] >= samples[samples.length - 1][0] - 10000);
  const seconds = (window10[window10.length - 1][0] - window10[0][0]) / 1000;
  const fps = (window10.length - 1) / seconds;
  const costs = window10.map((s) => s[1]).sort((a, b) => a - b);
  const at = (q) => costs[Math.min(costs.length - 1, Math.floor(q * costs.length))];
  const mean = costs.reduce((a, b) => a + b, 0) / costs.length;
  console.log(`${renderer} renderer${cpu}, stage-5 battle: ${fps.toFixed(1)} frames per second over ${seconds.toFixed(1)} s; ` +
              `frame time mean ${mean.toFixed(2)} ms, median ${at(0.5).toFixed(2)} ms, 95th percentile ${at(0.95).toFixed(2)} ms`);
  check('a stage-5 battle keeps running in the browser', window10.length > 30, `${window10.length} frames in the last 10 s`);
}

// The loading screen: the emblem and a bar that fills while the files come in on a slow line; a file that
// cannot be fetched leaves an error with Retry, and Retry starts the game once it can be.
async function loading(browser, url) {
  const context = await phoneContext(browser);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', kSlow4G);
  await page.goto(url + '?frames=60');
  await page.waitForFunction(() => window.taLoadPercent > 0 && window.taLoadPercent < 100, null, { timeout: 60000, polling: 50 });
  const shown = await page.evaluate(() => {
    const cover = document.getElementById('loading');
    const emblem = cover.querySelector('img');
    return { visible: getComputedStyle(cover).display !== 'none', emblem: emblem.complete && emblem.naturalWidth > 0,
             bar: document.getElementById('bar-fill').style.width, text: document.getElementById('loading-text').textContent };
  });
  check('the loading screen shows the emblem and the download\'s progress', shown.visible && shown.emblem && /\d+%/.test(shown.bar),
        `${shown.text}, bar ${shown.bar}`);
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await context.close();

  const failing = await phoneContext(browser);
  await failing.route(/\.wasm$/, (route) => route.abort('connectionreset'));
  const second = await failing.newPage();
  await second.goto(url + '?frames=60');
  await second.waitForFunction(() => window.taLoadFailed !== undefined, null, { timeout: 60000 });
  const failure = await second.evaluate(() => ({
    visible: getComputedStyle(document.getElementById('failure')).display !== 'none',
    text: document.getElementById('failure-text').textContent,
  }));
  check('a failed download shows an error with Retry, not a blank page', failure.visible && await second.isVisible('#retry'), failure.text);
  await failing.unroute(/\.wasm$/);
  await second.click('#retry');
  await second.waitForFunction(() => window.taStats && window.taStats.frames > 10, null, { timeout: 120000 });
  check('Retry downloads the game and starts it', true);
  await failing.close();
}

// Installable and offline: the manifest's fields and icons, the service worker's cache named for the
// build, and a reload with the network gone that plays a battle to its results.
async function offline(browser, url) {
  const context = await phoneContext(browser);
  const page = await context.newPage();
  await page.goto(url + '?frames=60');
  await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller, null, { timeout: 60000, polling: 100 });
  const facts = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    const manifest = await (await fetch(link.href)).json();
    const icons = await Promise.all(manifest.icons.map(async (icon) => {
      const bitmap = await createImageBitmap(await (await fetch(new URL(icon.src, link.href))).blob());
      return `${icon.sizes}=${bitmap.width}x${bitmap.height}`;
    }));
    return { manifest, icons, caches: await caches.keys() };
  });
  const m = facts.manifest;
  check('the manifest makes the game installable: name, fullscreen, portrait, colours, icons 192 and 512',
        m.name === 'Turret Arena' && m.display === 'fullscreen' && m.orientation === 'portrait' && m.theme_color &&
        m.background_color && facts.icons.join() === '192x192=192x192,512x512=512x512', facts.icons.join(', '));
  check('the service worker caches the build under a name of its own', facts.caches.length === 1 && /^turret-arena-[0-9a-f]{12}$/.test(facts.caches[0]),
        facts.caches.join(', '));
  await context.setOffline(true);
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  await page.goto(url + '?autoplay&exit-on-results&scene=Game&stage=1&seed=5');
  await page.waitForFunction(() => window.taExitCode !== undefined, null, { timeout: 600000, polling: 200 });
  check('offline, a reload plays a battle to its results', (await page.evaluate(() => window.taExitCode)) === 0 &&
        summaryField(lines, 'rank') !== undefined, lines.filter((l) => l.startsWith('summary:')).pop());
  await context.close();
}

// A storage quota that holds the store but not the replays: the copy of a battle's replay fails, the
// progress saved with it stays (a reload reads the coins back), and the store notice shows in the game.
async function storageFull(browser, url) {
  // No service worker here: its cached files would count against the small quota.
  const context = await browser.newContext({ viewport: kPhone, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
                                             serviceWorkers: 'block' });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Storage.overrideQuotaForOrigin', { origin: new URL(url).origin, quotaSize: kStoreQuota });
  let lines = [];
  page.on('console', (message) => lines.push(message.text()));
  await page.goto(url + '?autoplay&exit-on-results&scene=Game&stage=1&seed=5');
  await page.waitForFunction(() => window.taExitCode !== undefined, null, { timeout: 600000, polling: 200 });
  const coins = summaryField(lines, 'coins');
  await page.waitForFunction(() => window.taStorageFailing === true && window.taStoreSettled(), null, { timeout: 30000 });
  check('with the storage full the replay\'s copy fails and the store is copied whole', true);

  lines = [];
  await page.goto(url + '?frames=30');
  await page.waitForFunction(() => window.taExitCode !== undefined, null, { timeout: 120000, polling: 100 });
  check('after a reload the progress saved before the storage filled up is read back',
        coins !== undefined && coins !== 5000 && summaryField(lines, 'coins') === coins,
        `${coins} before, ${summaryField(lines, 'coins')} after`);

  // The notice, in the game: the next battle's replay does not fit either.
  await page.goto(url + '?autoplay&scene=Game&stage=1&seed=5&battles=2');
  await page.waitForFunction(() => window.taStorageFailing === true && window.taScene && window.taScene !== 'Game', null,
                             { timeout: 600000, polling: 100 });
  await waitFrames(page, 10);
  const picture = await shoot(page);
  const notice = picture.share(-400, 640, 400, 680, kNoticeRed, 40);
  check('a full storage shows "Progress cannot be loaded or saved right now"', notice > 0.3, `notice share ${notice.toFixed(2)}`);
  // Room again: the copy is retried on its own, succeeds, and the notice goes.
  await cdp.send('Storage.overrideQuotaForOrigin', { origin: new URL(url).origin, quotaSize: 100e6 });
  const retried = await page.waitForFunction(() => window.taStorageFailing === false, null, { timeout: 90000, polling: 200 })
    .then(() => true, () => false);
  await waitFrames(page, 10);
  const after = (await shoot(page)).share(-400, 640, 400, 680, kNoticeRed, 40);
  check('once there is room the copy is retried and the notice goes', retried && after < 0.05, `notice share ${after.toFixed(2)}`);
  await context.close();
}

// Bytes on the wire for a first visit (empty profile) and a return visit (same profile), and the time to
// the first frame on emulated fast and slow 4G. The budgets are checked; the times are figures.
async function visits(browser, url, stats, measure) {
  const visit = async (context, network) => {
    const page = await context.newPage();
    if (network) {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', network);
    }
    const before = stats.bytes;
    await page.goto(url + '?frames=600');
    await page.waitForFunction(() => window.taStats && window.taStats.frames > 0, null, { timeout: 180000, polling: 50 });
    const firstFrameMs = await page.evaluate(() => window.taStats.firstFrameMs);
    // The service worker's copy of the build is part of the first visit.
    await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller, null, { timeout: 120000, polling: 100 });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForTimeout(500);
    const bytes = stats.bytes - before;
    await page.close();
    return { bytes, firstFrameMs };
  };
  const context = await phoneContext(browser);
  const first = await visit(context, measure ? kFast4G : null);
  const again = await visit(context, measure ? kFast4G : null);
  await context.close();
  check(`a first visit transfers ${kFirstVisitBudget / 1e6} MB or less`, first.bytes <= kFirstVisitBudget, `${first.bytes} bytes`);
  check(`a return visit transfers ${kReturnVisitBudget / 1e3} KB or less`, again.bytes <= kReturnVisitBudget, `${again.bytes} bytes`);
  if (!measure) return;
  console.log(`fast 4G: first frame ${first.firstFrameMs.toFixed(0)} ms on a first visit (${first.bytes} bytes), ` +
              `${again.firstFrameMs.toFixed(0)} ms on a return visit (${again.bytes} bytes)`);
  const slow = await phoneContext(browser);
  const slowFirst = await visit(slow, kSlow4G);
  const slowAgain = await visit(slow, kSlow4G);
  await slow.close();
  console.log(`slow 4G: first frame ${slowFirst.firstFrameMs.toFixed(0)} ms on a first visit, ` +
              `${slowAgain.firstFrameMs.toFixed(0)} ms on a return visit`);
}

// What the server sends: the compressed copy the browser takes, a year's caching for hashed names and
// revalidation for the rest, an ETag that answers 304, and nothing outside the site's folder.
async function serving(url, folder) {
  const get = (path, headers = {}) => new Promise((done, fail) => {
    const request = httpRequest(new URL(path, url), { headers }, (response) => {
      let size = 0;
      response.on('data', (chunk) => { size += chunk.length; });
      response.on('end', () => done({ status: response.statusCode, headers: response.headers, size }));
    });
    request.on('error', fail);
    request.end();
  });
  const wasm = readdirSync(folder).find((f) => /\.wasm$/.test(f));
  const rows = [
    ['brotli first', wasm, 'gzip, deflate, br', 'br', wasm + '.br', /immutable/],
    ['gzip without brotli', wasm, 'gzip', 'gzip', wasm + '.gz', /immutable/],
    ['the file as it is', wasm, 'identity', undefined, wasm, /immutable/],
    ['the page revalidated', '/', 'br', 'br', 'index.html.br', /no-cache/],
  ];
  for (const [what, path, accept, encoding, file, caching] of rows) {
    const answer = await get(path, { 'accept-encoding': accept });
    check(`the server sends ${what}`, answer.status === 200 && answer.headers['content-encoding'] === encoding &&
          answer.size === statSync(join(folder, file)).size && caching.test(answer.headers['cache-control']) && !!answer.headers.etag,
          `${answer.status} ${answer.headers['content-encoding']} ${answer.size} bytes, ${answer.headers['cache-control']}`);
    const again = await get(path, { 'accept-encoding': accept, 'if-none-match': answer.headers.etag });
    check(`its ETag answers 304 (${what})`, again.status === 304 && again.size === 0, `${again.status}`);
  }
  for (const path of ['/..%2f..%2fetc/passwd', `/${wasm}.br`, '/nothing-here.js'])
    check(`the server refuses ${path}`, [403, 404].includes((await get(path)).status));
}

// A new build while the game is played: it installs beside the running one and waits, the game goes on,
// and the next start runs under it with the old build's cache gone.
async function update(browser, folder) {
  const copy = mkdtempSync(join(tmpdir(), 'turret-arena-site-'));
  cpSync(folder, copy, { recursive: true });
  const { server, url } = await startServer(copy);
  try {
    const context = await phoneContext(browser);
    const page = await context.newPage();
    await page.goto(url + '?scene=Game&stage=1&seed=11');
    await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller && window.taStats &&
                               window.taStats.frames > 0, null, { timeout: 120000, polling: 100 });
    const [oldCache] = await page.evaluate(() => caches.keys());
    // The next build: the same files under a cache of another name.
    const newCache = 'turret-arena-' + 'f'.repeat(12);
    const sw = readFileSync(join(copy, 'sw.js'), 'utf8').replace(oldCache, newCache);
    rmSync(join(copy, 'sw.js.br'));
    rmSync(join(copy, 'sw.js.gz'));
    writeFileSync(join(copy, 'sw.js'), sw);
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await page.waitForFunction(() => navigator.serviceWorker.getRegistration().then((r) => !!r.waiting), null,
                               { timeout: 60000, polling: 200 });
    const before = await framesNow(page);
    await waitFrames(page, 30);
    const during = await page.evaluate(() => caches.keys());
    check('a new build waits while the game is played', during.includes(oldCache) && (await framesNow(page)) >= before + 30,
          during.join(', '));
    await page.close();
    const next = await context.newPage();
    await next.goto(url + '?frames=600');
    await next.waitForFunction(() => window.taStats && window.taStats.frames > 10, null, { timeout: 120000 });
    const after = await next.evaluate(() => caches.keys());
    check('the next start runs the new build and the old cache is gone', after.length === 1 && after[0] === newCache,
          after.join(', '));
    await context.close();
  } finally {
    server.close();
    rmSync(copy, { recursive: true, force: true });
  }
}

// Held sideways, a phone shows the paused game under "Turn your phone upright"; a tablet held sideways
// keeps the letterboxed game running.
async function sideways(browser, url) {
  for (const [viewport, phone] of [[{ width: 740, height: 360 }, true], [{ width: 1024, height: 768 }, false]]) {
    const context = await browser.newContext({ viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    const page = await context.newPage();
    await page.goto(url + '?scene=Game&stage=1&seed=11');
    await page.waitForFunction(() => window.taStats && window.taStats.frames > 0 && window.taScene === 'Game', null,
                               { timeout: 120000 });
    await waitFrames(page, 30);
    const state = await page.evaluate(() => ({
      hint: getComputedStyle(document.getElementById('turn')).display !== 'none',
      text: document.getElementById('turn').textContent, paused: window.taTimeScale === 0,
    }));
    const what = `${viewport.width}x${viewport.height}`;
    if (phone) {
      // The pause follows within a frame of the hint.
      await waitPaused(page, true, 10000).catch(() => {});
      state.paused = await page.evaluate(() => window.taTimeScale === 0);
      check(`a phone held sideways (${what}) pauses under "Turn your phone upright"`, state.hint && state.paused &&
            state.text === 'Turn your phone upright', `hint ${state.hint}, paused ${state.paused}`);
    } else {
      check(`a tablet held sideways (${what}) keeps playing, letterboxed`, !state.hint, `hint ${state.hint}`);
    }
    await context.close();
  }
}

async function badBrowsers(browser, url) {
  let context = await phoneContext(browser, () => { delete window.WebAssembly; });
  let { page } = await openPage(context, url);
  await page.waitForFunction(() => window.taMessage !== undefined, null, { timeout: 30000 });
  check('a browser without WebAssembly gets a clear message', /no WebAssembly/.test(await page.evaluate(() => window.taMessage)));
  await context.close();

  context = await phoneContext(browser, () => { Object.defineProperty(window, 'indexedDB', { value: undefined }); });
  ({ page } = await openPage(context, url));
  await page.waitForFunction(() => window.taStats && window.taStats.frames > 10, null, { timeout: 120000 });
  check('a browser without storage says progress will not be kept and still plays',
        /progress will not be kept/.test(await page.evaluate(() => window.taMessage || '')));
  await context.close();
}

statSync(join(buildDir, 'index.html'));
const { server, url, stats } = await startServer(buildDir);
const sizes = readdirSync(buildDir).filter((f) => /^turret-arena\..*\.(wasm|data|js)$/.test(f))
  .map((f) => `${f} ${statSync(join(buildDir, f)).size} bytes (brotli ${statSync(join(buildDir, f + '.br')).size})`);
console.log(`serving ${buildDir} at ${url}: ${sizes.join(', ')}`);
const kQuiet = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
                '--disable-quic'];
// WebGL drawn on the CPU (SwiftShader), as on a machine without a GPU.
const browser = await chromium.launch({
  executablePath: findChromium(),
  args: [...kQuiet, '--enable-unsafe-swiftshader', '--use-angle=swiftshader'],
});
// WEB_TEST_FIGURES=only measures and checks nothing else; WEB_TEST_FIGURES=skip leaves the measurement out
// (the byte budgets are checked either way).
const figures = process.env.WEB_TEST_FIGURES || 'with';
try {
  if (figures !== 'only') {
    // WEB_TEST_ONLY=serving,update runs only the named parts (the function names below).
    const only = process.env.WEB_TEST_ONLY ? process.env.WEB_TEST_ONLY.split(',') : null;
    const parts = [['serving', () => serving(url, buildDir)], ['battle', () => battle(browser, url)],
                   ['savedProgress', () => savedProgress(browser, url)], ['storageFull', () => storageFull(browser, url)],
                   ['loading', () => loading(browser, url)], ['offline', () => offline(browser, url)],
                   ['update', () => update(browser, buildDir)], ['sideways', () => sideways(browser, url)],
                   ['badBrowsers', () => badBrowsers(browser, url)]];
    for (const [name, run] of parts) if (!only || only.includes(name)) await run();
  }
  await visits(browser, url, stats, figures !== 'skip');
  if (figures !== 'skip') {
    for (const rate of [1, 4]) await stageFiveFigures(browser, url, rate);
    // A browser without WebGL: the game falls back to SDL's software renderer into a 2D canvas.
    const noWebGl = await chromium.launch({ executablePath: findChromium(), args: [...kQuiet, '--disable-webgl', '--disable-3d-apis'] });
    try {
      for (const rate of [1, 4]) await stageFiveFigures(noWebGl, url, rate);
    } finally {
      await noWebGl.close();
    }
  }
} catch (error) {
  check('the browser test ran to its end', false, error.stack || String(error));
} finally {
  await browser.close();
  server.close();
}
console.log(failures ? `${failures} browser check(s) failed` : 'every browser check passed');
process.exit(failures ? 1 : 0);
