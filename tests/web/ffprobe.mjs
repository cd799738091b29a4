import puppeteer from "puppeteer-core";
import { createServer } from "node:http";
const html = `<canvas id=c width=100 height=100 style="width:400px;height:400px"></canvas><script>
window.ev=[];for (const t of ["touchstart","touchend","pointerdown","mousedown"]) document.addEventListener(t,e=>ev.push(t+":"+(e.touches?e.changedTouches[0].clientX:e.clientX)));
window.gl=!!document.getElementById("c").getContext("webgl");</script>`;
const server = createServer((q, r) => { r.writeHead(200, {"Content-Type": "text/html"}); r.end(html); });
await new Promise((res) => server.listen(0, "127.0.0.1", res));
const browser = await puppeteer.launch({ browser: "firefox", executablePath: "/usr/bin/firefox-esr", headless: process.env.HEADFUL ? false : true });
const page = await browser.newPage();
await page.setViewport({ width: 800, height: 600, hasTouch: true });
await page.goto(`http://127.0.0.1:${server.address().port}/`);
try { await page.touchscreen.tap(100, 100); } catch (e) { console.log("tap failed", e.message); }
console.log(await page.evaluate(() => [window.ev, window.gl, "ontouchstart" in window]));
await browser.close(); server.close();
