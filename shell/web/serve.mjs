// Serves the page's folder on 127.0.0.1, compressed the way a web server would serve it
// (gzip for text and uncompressed sound; PNG and MP3 are compressed already).
// Usage: node serve.mjs FOLDER [PORT]   (port 0 or absent: any free port)
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, sep } from "node:path";
import { gzipSync } from "node:zlib";
import { fileURLToPath } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8", ".json": "application/json", ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm", ".png": "image/png", ".wav": "audio/wav", ".mp3": "audio/mpeg",
  ".ttf": "font/ttf", ".plist": "application/xml", ".txt": "text/plain; charset=utf-8",
};
const compressible = new Set([".html", ".js", ".mjs", ".css", ".json", ".webmanifest", ".wasm", ".wav", ".ttf", ".plist", ".txt"]);

// `mounts`: { "/prefix/": folder } served beside the root (the tests' session scripts).
export function serve(root, { port = 0, mounts = {} } = {}) {
  const cache = new Map();  // path -> { body, gzipped }
  const server = createServer(async (request, response) => {
    try {
      const url = new URL(request.url, "http://127.0.0.1");
      let path = decodeURIComponent(url.pathname);
      let base = root;
      for (const [prefix, folder] of Object.entries(mounts)) {
        if (path.startsWith(prefix)) {
          base = folder;
          path = "/" + path.slice(prefix.length);
          break;
        }
      }
      if (path.endsWith("/")) path += "index.html";
      const file = normalize(join(base, path));
      if (!file.startsWith(normalize(base) + sep)) throw Object.assign(new Error("outside"), { code: "ENOENT" });
      const info = await stat(file);
      let entry = cache.get(file);
      if (!entry || entry.mtime !== info.mtimeMs) {
        const body = await readFile(file);
        entry = { body, gzipped: compressible.has(extname(file)) ? gzipSync(body, { level: 6 }) : null, mtime: info.mtimeMs };
        cache.set(file, entry);
      }
      const headers = { "Content-Type": types[extname(file)] || "application/octet-stream", "Cache-Control": "no-cache" };
      const gzip = entry.gzipped && /\bgzip\b/.test(request.headers["accept-encoding"] || "");
      if (gzip) headers["Content-Encoding"] = "gzip";
      const body = gzip ? entry.gzipped : entry.body;
      headers["Content-Length"] = body.length;
      response.writeHead(200, headers);
      response.end(request.method === "HEAD" ? undefined : body);
    } catch (error) {
      response.writeHead(error.code === "ENOENT" || error.code === "EISDIR" ? 404 : 500, { "Content-Type": "text/plain" });
      response.end(String(error.code || error.message));
    }
  });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node serve.mjs FOLDER [PORT]");
    process.exit(2);
  }
  const server = await serve(folder, { port: Number(port || 0) });
  console.log(`Sleuth is served at http://127.0.0.1:${server.address().port}/ (Ctrl-C stops it)`);
}
