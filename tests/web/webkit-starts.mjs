// Starts the page many times in WebKit by hand (the test starts it 100 times): sessions of ten
// loads each, the engine's defaults, every start to the title and a tap on Play that opens the
// case selection. Prints each failure as it comes and the count at the end; exits 1 if any
// start failed.
//   node webkit-starts.mjs [STARTS [TOGETHER]]   (default 1000 starts, 6 sessions at a time;
//                                                 a build in build-web/site or $SLEUTH_WEB_SITE)
import { siteIsBuilt, site, startsToPlay, startWebKit } from "./harness.mjs";

const starts = Number(process.argv[2] || 1000);
const together = Number(process.argv[3] || 6);
if (!Number.isInteger(starts) || starts < 10 || starts % 10 !== 0) {
  console.error("webkit-starts.mjs: STARTS is a whole number of tens (sessions of ten loads)");
  process.exit(2);
}
if (!siteIsBuilt) {
  console.error(`webkit-starts.mjs: no browser build in ${site} (scripts/web --build-only makes it)`);
  process.exit(2);
}
// Stopped by hand: the browsers and displays go with it (the harness stops them at exit).
for (const signal of ["SIGINT", "SIGTERM"]) process.once(signal, () => process.exit(130));
const webkit = await startWebKit();
let done = 0;
const failed = await startsToPlay(webkit, {
  sessions: starts / 10, loads: 10, together,
  onStart: (failure) => {
    ++done;
    if (failure) console.log(failure);
    if (done % 100 === 0) console.log(`${done} starts`);
  },
});
await webkit.stop();
console.log(`${starts - failed.length} of ${starts} starts reached the title with Play answering; ${failed.length} failed`);
process.exit(failed.length ? 1 : 0);
