// Serves the page's folder on 127.0.0.1, compressed the way a web server would serve it
// (gzip for text and uncompressed sound; pictures and compressed sound are compressed already).
// Usage: node serve.mjs FOLDER [PORT]   (port 0 or absent: any free port)
//
// Only GET and HEAD (405 for the rest); a path with a broken %-escape or a NUL is 400; only
// files inside the folder are served, also through symbolic links: a link that leads out of it
// is 404, as a missing file.
import { createServer } from "node:http";
import { readFile, realpath, stat } from "node:fs/promises";
import { extname, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";
import { fileURLToPath } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8", ".json": "application/json", ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm", ".svg": "image/svg+xml", ".png": "image/png", ".webp": "image/webp",
  ".jpg": "image/jpeg", ".jpeg": "image/jpeg", ".gif": "image/gif", ".ico": "image/x-icon",
  ".wav": "audio/wav", ".mp3": "audio/mpeg", ".ogg": "audio/ogg", ".oga": "audio/ogg", ".opus": "audio/ogg",
  ".ttf": "font/ttf", ".otf": "font/otf", ".woff": "font/woff", ".woff2": "font/woff2",
  ".plist": "application/xml", ".xml": "application/xml", ".txt": "text/plain; charset=utf-8",
};
const compressible = new Set([".html", ".js", ".mjs", ".css", ".json", ".webmanifest", ".wasm", ".svg", ".wav",
  ".ttf", ".otf", ".plist", ".xml", ".txt"]);

// The type a file is sent with: by its name's ending, in any case.
export function typeOf(name) {
  return types[extname(name).toLowerCase()] || "application/octet-stream";
}

class Refusal extends Error {
  constructor(status, text, headers = {}) {
    super(text);
    this.status = status;
    this.headers = headers;
  }
}

// The path of the address, decoded; 400 for a broken escape or a NUL in it.
function decodedPath(address) {
  const raw = address.split(/[?#]/, 1)[0];
  let path;
  try {
    path = decodeURIComponent(new URL(raw, "http://127.0.0.1").pathname);
  } catch {
    throw new Refusal(400, "bad escape in the path");
  }
  if (path.includes("\0")) throw new Refusal(400, "NUL in the path");
  return path;
}

// `folder` and `path` (from "/") to a file inside the folder, links followed; 404 when there is
// none there.
async function fileInside(folder, path) {
  const real = await realpath(folder);
  const wanted = resolve(real, "." + path);
  if (wanted !== real && !wanted.startsWith(real + sep)) throw new Refusal(404, "not found");
  let file;
  try {
    file = await realpath(wanted);
  } catch {
    throw new Refusal(404, "not found");
  }
  if (file !== real && !file.startsWith(real + sep)) throw new Refusal(404, "not found");
  return file;
}

// `mounts`: { "/prefix/": folder } served beside the root (the tests' session scripts).
export function serve(root, { port = 0, mounts = {} } = {}) {
  const cache = new Map();  // file -> { body, gzipped, mtime, size }
  const server = createServer(async (request, response) => {
    try {
      if (request.method !== "GET" && request.method !== "HEAD") {
        throw new Refusal(405, "only GET and HEAD", { Allow: "GET, HEAD" });
      }
      let path = decodedPath(request.url);
      let base = root;
      for (const [prefix, folder] of Object.entries(mounts)) {
        if (path.startsWith(prefix)) {
          base = folder;
          path = "/" + path.slice(prefix.length);
          break;
        }
      }
      if (path.endsWith("/")) path += "index.html";
      const file = await fileInside(base, path);
      const info = await stat(file);
      if (info.isDirectory()) {
        // A folder named without its slash: its index, at the address that relative links need.
        const location = new URL(request.url, "http://127.0.0.1");
        throw new Refusal(301, "moved", { Location: location.pathname + "/" + location.search });
      }
      if (!info.isFile()) throw new Refusal(404, "not found");
      let entry = cache.get(file);
      if (!entry || entry.mtime !== info.mtimeMs || entry.size !== info.size) {
        const body = await readFile(file);
        const gzipped = compressible.has(extname(file).toLowerCase()) ? gzipSync(body, { level: 6 }) : null;
        entry = { body, gzipped, mtime: info.mtimeMs, size: info.size };
        cache.set(file, entry);
      }
      const headers = { "Content-Type": typeOf(file), "Cache-Control": "no-cache", "X-Content-Type-Options": "nosniff" };
      const gzip = entry.gzipped && /\bgzip\b/.test(request.headers["accept-encoding"] || "");
      if (entry.gzipped) headers.Vary = "Accept-Encoding";
      if (gzip) headers["Content-Encoding"] = "gzip";
      const body = gzip ? entry.gzipped : entry.body;
      headers["Content-Length"] = body.length;
      response.writeHead(200, headers);
      response.end(request.method === "HEAD" ? undefined : body);
    } catch (error) {
      const status = error instanceof Refusal ? error.status
        : error.code === "ENOENT" || error.code === "ENOTDIR" || error.code === "ELOOP" ? 404
          : error.code === "EACCES" ? 403 : 500;
      const text = error instanceof Refusal ? error.message : status === 500 ? "server error" : String(error.code);
      response.writeHead(status, { "Content-Type": "text/plain; charset=utf-8", ...(error.headers || {}) });
      response.end(request.method === "HEAD" ? undefined : text + "\n");
      if (status === 500) console.error(`serve: ${request.url}: ${error.message}`);
    }
  });
  return new Promise((resolveServer) => server.listen(port, "127.0.0.1", () => resolveServer(server)));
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
