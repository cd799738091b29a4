// The browser build in Firefox (Debian's firefox-esr, through puppeteer-core over WebDriver
// BiDi, drawing on a virtual display): the checks of checks.mjs that name it.
import { runChecks } from "./checks.mjs";
import { startFirefox } from "./harness.mjs";

runChecks({ name: "firefox", label: "Firefox", open: startFirefox, concurrency: 4 });
