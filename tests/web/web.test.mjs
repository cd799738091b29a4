// The browser build in headless Chromium with a touch screen: the checks every browser goes
// through (checks.mjs). What only Chromium's driver can do is in page.test.mjs.
import { runChecks } from "./checks.mjs";
import { start } from "./harness.mjs";

runChecks({ name: "chromium", label: "Chromium", open: start, concurrency: 4 });
