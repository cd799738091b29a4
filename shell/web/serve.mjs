// Serves the page's folder on 127.0.0.1, compressed the way a web server would serve it
// (gzip for text and uncompressed sound; pictures and compressed sound are compressed already).
// Usage: node serve.mjs FOLDER [PORT]   (port 0 or absent: any free port)
//
// Only GET and HEAD (405 for the rest); a path with a broken %-escape or a NUL is 400; only
// files inside the folder are served, also through symbolic links: a link that leads out of it
// is 404, as a missing file. A folder named without its slash is answered with its address on
// this server, never another host's. Each file is read and compressed once for however many
// requests ask for it at the same moment, and again only when it changes. A connection that
// says nothing for a while, a request slow to arrive and an answer slow to be taken are closed
// (see `limits`). Every answer carries the page's Content-Security-Policy.
import { createServer } from "node:http";
import { readFile, realpath, stat } from "node:fs/promises";
import { extname, relative, resolve, sep } from "node:path";
import { gzip } from "node:zlib";
import { promisify } from "node:util";
import { fileURLToPath } from "node:url";

const gzipped = promisify(gzip);

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8", ".json": "application/json", ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm", ".svg": "image/svg+xml", ".png": "image/png", ".webp": "image/webp",
  ".jpg": "image/jpeg", ".jpeg": "image/jpeg", ".gif": "image/gif", ".ico": "image/x-icon",
  ".wav": "audio/wav", ".mp3": "audio/mpeg", ".ogg": "audio/ogg", ".oga": "audio/ogg", ".opus": "audio/ogg",
  ".ttf": "font/ttf", ".otf": "font/otf", ".woff": "font/woff", ".woff2": "font/woff2",
  ".plist": "application/xml", ".xml": "application/xml", ".txt": "text/plain; charset=utf-8",
};
// What is served gzipped: text, the program, SVG, fonts that are not compressed already and
// uncompressed sound. The tests' and the bench's download sizes count by the same list.
const compressible = new Set([".html", ".js", ".mjs", ".css", ".json", ".webmanifest", ".wasm", ".svg", ".wav",
  ".ttf", ".otf", ".plist", ".xml", ".txt"]);

// Whether the file `name` is served gzipped (to a client that takes gzip).
export function servedCompressed(name) {
  return compressible.has(extname(name).toLowerCase());
}

// The type a file is sent with: by its name's ending, in any case.
export function typeOf(name) {
  return types[extname(name).toLowerCase()] || "application/octet-stream";
}

// The policy the page runs under (docs/web.md, "The server"): its own files only, WebAssembly
// compiled from them, the program run from a blob of its own bytes, the canvas's pictures as
// data addresses, and no page of another site may frame it. index.html carries all of it that
// a <meta> can carry (everything but frame-ancestors).
export const contentSecurityPolicy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval' blob:; " +
  "img-src 'self' data: blob:; connect-src 'self'; worker-src 'self'; object-src 'none'; base-uri 'none'; " +
  "frame-ancestors 'none'";

// How long a connection may take, in milliseconds: `idle`, with nothing sent either way;
// `request`, for a request's headers and body to arrive; `response`, for an answer to be
// taken whole. A phone on a slow link takes the largest file (the program) in a few seconds.
export const defaultLimits = { idle: 30000, request: 30000, response: 120000 };

// Whether an Accept-Encoding header takes gzip: gzip (or x-gzip) named with a weight above
// 0, or not named and "*" with a weight above 0. A weight that is not a number refuses.
export function acceptsGzip(header) {
  let named = null, any = null;
  for (const part of String(header || "").split(",")) {
    const [coding, ...parameters] = part.split(";").map((word) => word.trim().toLowerCase());
    if (!coding) continue;
    let weight = 1;
    for (const parameter of parameters) {
      const q = /^q\s*=\s*(.*)$/.exec(parameter);
      if (q) weight = /^(0(\.[0-9]{0,3})?|1(\.0{0,3})?)$/.test(q[1]) ? Number(q[1]) : 0;
    }
    if (coding === "gzip" || coding === "x-gzip") named = Math.max(named ?? 0, weight);
    else if (coding === "*") any = Math.max(any ?? 0, weight);
  }
  return (named ?? any ?? 0) > 0;
}

class Refusal extends Error {
  constructor(status, text, headers = {}) {
    super(text);
    this.status = status;
    this.headers = headers;
  }
}

// The request's address (a path from "/", or a whole address) as a URL, its path as sent.
function requestUrl(address) {
  try {
    return new URL(address.startsWith("/") ? "http://127.0.0.1" + address : address);
  } catch {
    throw new Refusal(400, "not an address");
  }
}

// The path of the address, decoded; 400 for a broken escape or a NUL in it.
function decodedPath(url) {
  let path;
  try {
    path = decodeURIComponent(url.pathname);
  } catch {
    throw new Refusal(400, "bad escape in the path");
  }
  if (path.includes("\0")) throw new Refusal(400, "NUL in the path");
  return path;
}

// `folder` and `path` (from "/") to a file inside the folder, links followed, and the path
// inside the folder it was asked by (before links); 404 when there is none there.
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
  return { file, inside: relative(real, wanted) };
}

// An address of this server for `path` (segments from "/"): always one slash in front, so
// that no client reads it as another host.
function addressOf(path) {
  return "/" + path.split("/").filter((segment) => segment !== "").map(encodeURIComponent).join("/");
}

// Writes `body` in pieces as the client takes them, so that a client still taking the
// answer keeps its connection busy, and one that stops taking it lets it go idle; `done`
// once the last piece is handed over.
function send(response, body, done) {
  const piece = 64 * 1024;
  let at = 0;
  const more = () => {
    while (at < body.length) {
      const chunk = body.subarray(at, at + piece);
      at += piece;
      if (!response.write(chunk)) return void response.once("drain", more);
    }
    response.end();
    done();
  };
  more();
}

// `mounts`: { "/prefix/": folder } served beside the root (the tests' session scripts).
// `limits`: as defaultLimits, any of them given. The server says what it sent: a "served"
// event (request, bytes of the body) for every file it has handed over whole.
export function serve(root, { port = 0, mounts = {}, limits = {} } = {}) {
  const limit = { ...defaultLimits, ...limits };
  const cache = new Map();    // file -> { body, gzipped, mtime, size }
  const loading = new Map();  // file -> the read (and compression) under way
  const fresh = (entry, info) => entry && entry.mtime === info.mtimeMs && entry.size === info.size;
  // The file's bytes and their gzip, read once for every request that asks meanwhile.
  function load(file, info) {
    if (fresh(cache.get(file), info)) return Promise.resolve(cache.get(file));
    const before = loading.get(file) || Promise.resolve();
    const reading = before.catch(() => {}).then(async () => {
      if (fresh(cache.get(file), info)) return cache.get(file);
      const body = await readFile(file);
      const entry = { body, gzipped: servedCompressed(file) ? await gzipped(body, { level: 6 }) : null,
        mtime: info.mtimeMs, size: info.size };
      cache.set(file, entry);
      return entry;
    });
    loading.set(file, reading);
    reading.catch(() => {}).finally(() => { if (loading.get(file) === reading) loading.delete(file); });
    return reading;
  }

  const server = createServer({
    requestTimeout: limit.request, headersTimeout: limit.request, keepAliveTimeout: Math.min(5000, limit.idle),
    // How often the request limit is checked: a fraction of it, at most every second.
    connectionsCheckingInterval: Math.max(20, Math.min(1000, limit.request / 4)),
  }, async (request, response) => {
    const deadline = setTimeout(() => response.destroy(), limit.response);
    response.on("close", () => clearTimeout(deadline));
    const policy = { "Content-Security-Policy": contentSecurityPolicy };
    try {
      if (request.method !== "GET" && request.method !== "HEAD") {
        throw new Refusal(405, "only GET and HEAD", { Allow: "GET, HEAD" });
      }
      const url = requestUrl(request.url);
      let path = decodedPath(url);
      let base = root, prefix = "/";
      for (const [mount, folder] of Object.entries(mounts)) {
        if (path.startsWith(mount)) {
          base = folder;
          prefix = mount;
          path = "/" + path.slice(mount.length);
          break;
        }
      }
      if (path.endsWith("/")) path += "index.html";
      const { file, inside } = await fileInside(base, path);
      const info = await stat(file);
      if (info.isDirectory()) {
        // A folder named without its slash: its index, at the address that relative links need.
        throw new Refusal(301, "moved", { Location: addressOf(prefix + "/" + inside) + "/" + url.search });
      }
      if (!info.isFile()) throw new Refusal(404, "not found");
      const entry = await load(file, info);
      const headers = { "Content-Type": typeOf(file), "Cache-Control": "no-cache", "X-Content-Type-Options": "nosniff", ...policy };
      const gzip = entry.gzipped && acceptsGzip(request.headers["accept-encoding"]);
      if (entry.gzipped) headers.Vary = "Accept-Encoding";
      if (gzip) headers["Content-Encoding"] = "gzip";
      const body = gzip ? entry.gzipped : entry.body;
      headers["Content-Length"] = body.length;
      response.writeHead(200, headers);
      const sent = (bytes) => () => server.emit("served", request, bytes);
      if (request.method === "HEAD") {
        response.end();
        sent(0)();
      } else {
        send(response, body, sent(body.length));
      }
    } catch (error) {
      const status = error instanceof Refusal ? error.status
        : error.code === "ENOENT" || error.code === "ENOTDIR" || error.code === "ELOOP" ? 404
          : error.code === "EACCES" ? 403 : 500;
      const text = error instanceof Refusal ? error.message : status === 500 ? "server error" : String(error.code);
      if (response.headersSent || response.destroyed) return void response.destroy();
      response.writeHead(status, { "Content-Type": "text/plain; charset=utf-8", ...policy, ...(error.headers || {}) });
      response.end(request.method === "HEAD" ? undefined : text + "\n");
      if (status === 500) console.error(`serve: ${request.url}: ${error.message}`);
    }
  });
  // Nothing sent either way for `idle`: the connection is closed.
  server.setTimeout(limit.idle, (socket) => socket.destroy());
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
