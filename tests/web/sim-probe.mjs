import { chromium } from 'playwright-core';
import http from 'node:http'; import fs from 'node:fs'; import path from 'node:path';
const dir = path.resolve('/work/main/build/web');
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const server = http.createServer((req, res) => { const u = new URL(req.url, 'http://x'); const f = path.join(dir, u.pathname === '/' ? '/index.html' : u.pathname);
  if (!fs.existsSync(f)) { res.writeHead(404).end(); return; } res.writeHead(200, { 'Content-Type': types[path.extname(f)] || 'application/octet-stream' }); fs.createReadStream(f).pipe(res); });
await new Promise(r => server.listen(0, '127.0.0.1', r));
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'] });
const loadout = 'archer:electric@5,multishot@5,lifesteal@5,rapid-fire@5;mage:fire@5,explosive@5,piercing@5,double-damage@5;viking:frost@5,bouncing@5,knockback@5,-';
async function run(seconds, crowd) {
  const page = await browser.newPage();
  let started = 0;
  page.on('console', m => { if (m.text().includes('Random seed')) started = Date.now(); });
  await page.goto(`http://127.0.0.1:${server.address().port}/?args=${encodeURIComponent(`--headless --seconds ${seconds} --level 1 --seed 3 --crowd ${crowd} --loadout ${loadout}`)}`);
  while (!started) await new Promise(r => setTimeout(r, 5));
  await page.evaluate(() => 1);
  const t = Date.now() - started;
  await page.close();
  return t;
}
for (const crowd of [200, 800]) {
  const short = await run(2, crowd), long = await run(12, crowd);
  console.log(`crowd ${crowd}: ${short} ms for 2 s, ${long} ms for 12 s: ${((long - short) / 600).toFixed(3)} ms a frame`);
}
await browser.close(); server.close();
