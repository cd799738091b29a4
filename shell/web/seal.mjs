// Seals a packed site: every served file's size and the build (a digest of every file's name
// and content) into assets.json, the build and every file's SHA-256 into build.json (read only
// to check what goes into the cache, so kept off the title's way), and the build stamped into
// service-worker.js, whose cache it names. pack.mjs seals each build; the tests seal a
// changed copy of a site as a rebuild would.
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { createHash } from "node:crypto";

const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");

// The files a list names, relative to the site: the page's own, every asset and both forms
// of every sound.
export function servedFiles(list) {
  return [...new Set([...list.page.filter((file) => file !== "./"), ...Object.values(list.files),
    ...Object.values(list.soundFiles).flatMap((choice) => Object.values(choice))])].sort();
}

// Rewrites SITE/assets.json and SITE/service-worker.js for the files as they are now; returns
// the build.
export function seal(site) {
  const listFile = join(site, "assets.json");
  const list = JSON.parse(readFileSync(listFile, "utf8"));
  list.sizes = {};
  const hashes = {};
  const build = createHash("sha256");
  for (const file of servedFiles(list)) {
    const bytes = readFileSync(join(site, file));
    list.sizes[file] = bytes.length;
    hashes[file] = sha256(bytes);
    build.update(file).update("\0").update(hashes[file]).update("\n");
  }
  list.build = build.digest("hex").slice(0, 32);
  writeFileSync(listFile, JSON.stringify(list, null, 1) + "\n");
  writeFileSync(join(site, "build.json"), JSON.stringify({ build: list.build, hashes }, null, 1) + "\n");

  const worker = join(site, "service-worker.js");
  const text = readFileSync(worker, "utf8");
  const stamp = /"@SLEUTH_BUILD@"|"build-[0-9a-f]{32}"/;
  if (!stamp.test(text)) throw new Error(`${worker} has no build to stamp`);
  writeFileSync(worker, text.replace(stamp, `"build-${list.build}"`));
  return list.build;
}
