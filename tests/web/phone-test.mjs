// Plays the web build in headless Chromium as a phone (390 x 844 CSS pixels at 3x, touch only):
// the page loads and draws, the first match's tour is followed by tapping and dragging where its
// hand points, the match is played on to its result (cards picked and placed by touch), the main
// menu follows, and a reload finds the save as it was. Screenshots and a report of timings and
// sizes go to the output folder, with the frame rate of a crowded battle (200 monsters) and what
// its frames cost the main thread (200 and 800 monsters).
//
//   node tests/web/phone-test.mjs [WEB_DIR] [OUT_DIR]      (defaults: build/web, build/web-test)
//
// Chromium is looked for on PATH (chromium, chromium-browser, google-chrome) or in $CHROMIUM.
// CARTGUARD_WEB_TEST_VERBOSE=1 prints each tour step as it is played and the tour's state while it
// waits. Exits 0 when every check passed, 1 otherwise, naming the failed check.
import { chromium } from 'playwright-core';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

const webDir = path.resolve(process.argv[2] || 'build/web');
const outDir = path.resolve(process.argv[3] || 'build/web-test');
fs.mkdirSync(outDir, { recursive: true });
const report = { checks: [] };
let failed = false;

function check(name, ok, detail = '') {
  report.checks.push({ name, ok: !!ok, detail });
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  if (!ok) failed = true;
  return ok;
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    const r = spawnSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' });
    if (r.status === 0 && r.stdout.trim()) return r.stdout.trim();
  }
  throw new Error('no Chromium found on PATH (chromium, chromium-browser, google-chrome); set CHROMIUM');
}

// ---- a static server for the build folder, on a free loopback port ----
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
                '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json', '.png': 'image/png' };
function serve(dir) {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    const file = path.join(dir, decodeURIComponent(url.pathname === '/' ? '/index.html' : url.pathname));
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// ---- the download: what a phone fetches, compressed as a server would send it ----
function sizes() {
  const out = {};
  let total = 0;
  for (const f of ['index.html', 'cartguard.js', 'cartguard.wasm', 'cartguard.data', 'manifest.webmanifest', 'icon.svg']) {
    const full = path.join(webDir, f);
    const raw = fs.readFileSync(full);
    const gz = zlib.gzipSync(raw, { level: 9 }).length;
    out[f] = { bytes: raw.length, gzip: gz };
    total += gz;
  }
  out.totalGzip = total;
  return out;
}

// The inflated image data of a PNG (filtered scanlines): enough to tell a blank picture.
function pngPixelBytes(png) {
  const parts = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at), type = png.toString('latin1', at + 4, at + 8);
    if (type === 'IDAT') parts.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  return zlib.inflateSync(Buffer.concat(parts));
}

// ---- the page's view of the game ----
const sleep = ms => new Promise(r => setTimeout(r, ms));
const components = (dump, type) => {
  const found = [];
  for (const o of dump.objects) for (const c of o.components || []) if (c.type === type) found.push({ o, c });
  return found;
};

async function main() {
  report.download = sizes();
  check('download under 8 MB compressed', report.download.totalGzip < 8 * 1024 * 1024,
        `${(report.download.totalGzip / 1048576).toFixed(2)} MB gzip`);

  const server = await serve(webDir);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = browserInUse = await chromium.launch({
    executablePath: findChromium(),
    headless: true,
    // Software WebGL (no GPU here), and none of the browser's own network traffic.
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic'],
  });
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const logs = [];
  page.on('console', m => logs.push(`[${m.type()}] ${m.text()}`));
  page.on('pageerror', e => logs.push(`[pageerror] ${e.message}`));
  const cdp = await context.newCDPSession(page);

  const dump = () => page.evaluate(() => window.cartguard.dump());
  const store = () => page.evaluate(() => window.cartguard.store());
  const pagePoint = (x, y) => page.evaluate(([x, y]) => window.cartguard.pagePoint(x, y), [x, y]);
  const worldPoint = p => page.evaluate(p => window.cartguard.worldPagePoint(p[0], p[1], p[2]), p);
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [{ x: p.x, y: p.y }] : [] });
  const tap = async p => { await touch('touchStart', p); await sleep(60); await touch('touchEnd'); await sleep(60); };
  async function drag(from, to) {
    await touch('touchStart', from);
    for (let k = 1; k <= 10; ++k) {
      await sleep(40);
      await touch('touchMove', { x: from.x + (to.x - from.x) * k / 10, y: from.y + (to.y - from.y) * k / 10 });
    }
    await sleep(60);
    await touch('touchEnd');
  }
  const shot = name => page.screenshot({ path: path.join(outDir, name) });
  const shownMenu = d => (components(d, 'MenuManager')[0] || {}).c?.shownMenu;

  async function load() {
    const started = Date.now();
    await page.goto(base, { waitUntil: 'load' });
    // The first frame: the game's first scene is up and one frame has run.
    const firstFrameMs = await page.waitForFunction(() => {
      const d = window.cartguard && window.cartguard.dump();
      return d && d.frame >= 1 && performance.now();
    }, null, { timeout: 60000, polling: 50 }).then(h => h.jsonValue());
    return { firstFrameMs, wallMs: Date.now() - started };
  }

  // 1. The page loads and draws something.
  const first = await load();
  report.firstFrameMs = Math.round(first.firstFrameMs);
  check('first frame within 2 s of navigation', first.firstFrameMs < 2000, `${report.firstFrameMs} ms`);
  const canvas = await page.evaluate(() => { const c = document.getElementById('canvas'); return { w: c.width, h: c.height }; });
  check('the canvas draws at the device density', canvas.w === 390 * 3 && canvas.h === 844 * 3, `${canvas.w} x ${canvas.h}`);

  // 2. The first match's tour, followed by its hand alone.
  let d;
  // The tour waits for kills between its steps: minutes of play at the page's frame rate.
  const deadline = Date.now() + 420000;
  for (;;) {
    d = await dump();
    if (d.scene && d.scene.startsWith('Level') && components(d, 'TutorialController').some(t => t.c.running)) break;
    if (Date.now() > deadline) break;
    await sleep(200);
  }
  check('the first match starts with its tour', components(d, 'TutorialController').some(t => t.c.running), d.scene);
  await sleep(1500);
  await shot('first-match.png');

  const played = [];
  let lastActed = null;
  while (Date.now() < deadline) {
    await sleep(150);
    d = await dump();
    const tour = components(d, 'TutorialController')[0];
    if (!tour || !tour.c.running) break;
    const steps = d.objects.flatMap(o => (o.components || []).filter(c => c.actionIndex !== undefined && c.started && !c.completed));
    const current = steps.find(s => s.actionIndex === tour.c.currentActionIndex);
    if (process.env.CARTGUARD_WEB_TEST_VERBOSE && Date.now() % 5000 < 200)
      console.log(`  tour at ${tour.c.currentActionIndex}: "${tour.c.message}", waiting steps ${JSON.stringify(steps)}`);
    if (!current || current.actionIndex === lastActed) continue;
    const hand = components(d, 'HandTutorialPointerController')[0];
    if (current.kind === 'Text') {
      if (!tour.c.message.includes('Tap to continue')) continue;  // a message the game moves on by itself
      await sleep(600);
      await tap(await pagePoint(20, 20));
    } else if (current.kind === 'DragWithText' && current.dragFrom) {
      await sleep(600);
      await drag(await pagePoint(...current.dragFrom), await pagePoint(...current.dragTo));
    } else if (current.kind === 'Click' && current.target) {
      await sleep(600);
      await tap(await pagePoint(...current.target));  // the point the hand bobs towards
    } else if (hand && hand.c.shown) {
      await sleep(600);
      const again = components(await dump(), 'HandTutorialPointerController')[0];
      await tap(await pagePoint(...again.c.screenPosition));
    } else {
      continue;
    }
    if (process.env.CARTGUARD_WEB_TEST_VERBOSE) console.log(`  step ${current.actionIndex} ${current.kind}`, JSON.stringify(current));
    played.push(current.actionIndex);
    lastActed = current.actionIndex;
  }
  check('the tour is followed to its end by touch', played.length >= 6 && !components(d, 'TutorialController')[0]?.c.running,
        `steps ${played.join(', ')}`);

  // 3. Play on to the result: every card offered is taken and placed where the game shows it.
  let result = null;
  const resultDeadline = Date.now() + 480000;
  while (Date.now() < resultDeadline) {
    await sleep(250);
    d = await dump();
    const menu = shownMenu(d);
    if (menu === 'WinMenuController' || menu === 'LoseMenuController') { result = menu; break; }
    const choice = components(d, 'AbilityManager')[0];
    if (!choice || !choice.c.shown) continue;
    await sleep(700);  // the cards have come in
    d = await dump();
    const cards = components(d, 'AbilityItemController').filter(x => x.o.activeInHierarchy && x.c.offer && x.c.offer.type);
    if (!cards.length) continue;
    await tap(await pagePoint(cards[0].o.position[0], cards[0].o.position[1]));
    await sleep(300);
    d = await dump();
    const slots = components(d, 'SlotController').filter(x => x.o.activeInHierarchy);
    const target = slots.find(x => x.c.upIcon) || slots.find(x => x.c.addIcon);
    if (target) await tap(await worldPoint(target.o.position));
  }
  check('the first match is played to its result', !!result, result || 'no result screen');
  await sleep(1500);
  await shot('result.png');

  // 4. On to the main menu, and the save survives a reload.
  // The result screen's button, where it stands now that its entry has played.
  const buttonPath = `Canvas/${result === 'WinMenuController' ? 'Win' : 'Lose'} Menu/Content/Button`;
  for (let i = 0; result && i < 80 && shownMenu(d) !== 'MainMenuController'; ++i) {
    d = await dump();
    const button = d.objects.find(o => o.path === buttonPath && o.activeInHierarchy);
    if (i % 8 === 0 && button) await tap(await pagePoint(button.position[0], button.position[1]));
    await sleep(250);
  }
  await sleep(1500);
  await shot('main-menu.png');
  check('the main menu follows the result', shownMenu(d) === 'MainMenuController', shownMenu(d));
  const saved = await store();
  await sleep(500);  // the browser storage copy of the last change
  await load();
  const reloaded = await store();
  check('a reload keeps the save', JSON.stringify(saved) === JSON.stringify(reloaded) && Object.keys(saved).length > 0,
        `${Object.keys(reloaded).length} keys`);

  // 5. Not blank: the reloaded page's pixels vary (a flat image inflates to a few distinct bytes).
  const pixels = pngPixelBytes(await page.screenshot());
  const distinct = new Set(pixels.subarray(0, 4000000)).size;
  check('the screenshot is not blank', distinct > 64, `${distinct} distinct byte values`);

  // The phone turned: the canvas follows the page, and the game's screen keeps its shape inside it.
  await page.setViewportSize({ width: 844, height: 390 });
  await sleep(1500);
  const turned = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const bottomLeft = window.cartguard.pagePoint(0, 0);
    return { w: c.width, h: c.height, left: bottomLeft.x, bottom: bottomLeft.y };
  });
  await shot('landscape.png');
  check('a turned phone keeps the game in shape', turned.w === 844 * 3 && turned.h === 390 * 3 && turned.left > 200 &&
        Math.abs(turned.bottom - 390) < 2, JSON.stringify(turned));
  await context.close();  // its frames would share the machine with the crowd's

  // 6. A crowded battle (a scratch profile: the save is not touched): the frames per second the
  // page reaches with 200 monsters on the lane and every slot firing, at the phone's density and
  // at 1x (software WebGL here: the difference is the cost of filling the pixels), and what a
  // frame costs the main thread (the step and the drawing calls), also with 800 monsters.
  const crowd = n => `--level 1 --crowd ${n} --loadout archer:electric@5,multishot@5,lifesteal@5,rapid-fire@5;` +
                     'mage:fire@5,explosive@5,piercing@5,double-damage@5;viking:frost@5,bouncing@5,knockback@5,-';
  report.crowd = {};
  for (const [density, monstersAsked] of [[3, 200], [1, 200], [1, 800]]) {
    const crowdContext = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: density, isMobile: true, hasTouch: true });
    const crowdPage = await crowdContext.newPage();
    await crowdPage.goto(`${base}?args=${encodeURIComponent(crowd(monstersAsked))}`, { waitUntil: 'load' });
    await crowdPage.waitForFunction(() => window.cartguard && window.cartguard.dump().frame >= 1, null, { timeout: 60000 });
    await sleep(4000);
    const frame = () => crowdPage.evaluate(() => window.cartguard.dump().frame);
    const f0 = await frame(), t0 = Date.now();
    await sleep(5000);
    const f1 = await frame();
    const monsters = await crowdPage.evaluate(() => window.cartguard.dump().objects.filter(o => o.components.some(c => c.type === 'MonsterController')).length);
    const fps = Math.round((f1 - f0) / ((Date.now() - t0) / 1000) * 10) / 10;
    const cost = await crowdPage.evaluate(() => window.cartguard.frameCost());
    const key = monstersAsked === 200 ? `dpr${density}` : `dpr${density}-${monstersAsked}`;
    report.crowd[key] = { monsters, fps, frameMs: Math.round(cost.meanMs * 100) / 100, worstFrameMs: Math.round(cost.worstMs * 100) / 100 };
    if (density === 3 && monstersAsked === 200) await crowdPage.screenshot({ path: path.join(outDir, 'crowd.png') });
    await crowdContext.close();
  }
  const c = report.crowd;
  check('a crowded battle is measured', c.dpr3.monsters >= 150 && c['dpr1-800'].monsters >= 600 && c.dpr1.frameMs > 0,
        `${c.dpr3.monsters} monsters: ${c.dpr3.fps} fps at 3x, ${c.dpr1.fps} fps at 1x; the main thread ` +
        `${c.dpr3.frameMs} ms a frame at 3x, ${c.dpr1.frameMs} ms at 1x, ${c['dpr1-800'].frameMs} ms with ` +
        `${c['dpr1-800'].monsters} monsters`);

  report.logs = logs;
  fs.writeFileSync(path.join(outDir, 'report.json'), JSON.stringify(report, null, 2));
  await browser.close();
  server.close();
}

let browserInUse = null;
const started = Date.now();
main().catch(e => { check('the test ran', false, e.stack || String(e)); })
  .finally(() => {
    report.seconds = Math.round((Date.now() - started) / 1000);
    if (!fs.existsSync(path.join(outDir, 'report.json'))) fs.writeFileSync(path.join(outDir, 'report.json'), JSON.stringify(report, null, 2));
    console.log(`${failed ? 'FAILED' : 'passed'} in ${report.seconds} s; screenshots and report.json in ${outDir}`);
    Promise.resolve(browserInUse && browserInUse.close()).catch(() => {}).finally(() => process.exit(failed ? 1 : 0));
  });
