// The store's storage on the page (engine/backends/web/WebStore.cpp calls these; the rules
// of the text, the merge and a damaged store are the program's, in engine/store/): the item
// in localStorage read into the program's memory and written, copies and names of items, the
// Web Lock a write waits for, another tab's writes, and the notices. An emscripten library
// (linked into sleuth.js with --js-library).
mergeInto(LibraryManager.library, {
  // Sets up the page's side of the store: Module.sleuthStoreRead(text) turns an item's text
  // (null when absent) into the bytes the desktop would read, in the program's memory, and a
  // `storage` listener hands another tab's writes to sleuth_store_changed.
  sleuth_store_setup: function (itemName, largest) {
    var item = UTF8ToString(itemName);
    // [state, address, size]: state 0 absent, 1 read, 2 too large to read (the bytes are there
    // all the same, to tell one text from another); the caller frees the new bytes. UTF-8,
    // except that a lone surrogate is written as UTF-8 would write its code point, which no
    // key may hold.
    Module.sleuthStoreRead = function(text) {
        if (text === null) return [0, 0, 0];
        var size = new TextEncoder().encode(text).length;  // a lone surrogate is 3 bytes there too
        var address = _malloc(Math.max(1, size)), at = address;
        for (var i = 0; i < text.length; ++i) {
            var c = text.charCodeAt(i);
            if (c >= 0xd800 && c <= 0xdbff && i + 1 < text.length) {
                var low = text.charCodeAt(i + 1);
                if (low >= 0xdc00 && low <= 0xdfff) { c = 0x10000 + ((c - 0xd800) << 10) + (low - 0xdc00); ++i; }
            }
            if (c < 0x80) { HEAPU8[at++] = c; }
            else if (c < 0x800) { HEAPU8[at++] = 0xc0 | (c >> 6); HEAPU8[at++] = 0x80 | (c & 63); }
            else if (c < 0x10000) {
                HEAPU8[at++] = 0xe0 | (c >> 12); HEAPU8[at++] = 0x80 | ((c >> 6) & 63); HEAPU8[at++] = 0x80 | (c & 63);
            } else {
                HEAPU8[at++] = 0xf0 | (c >> 18); HEAPU8[at++] = 0x80 | ((c >> 12) & 63);
                HEAPU8[at++] = 0x80 | ((c >> 6) & 63); HEAPU8[at++] = 0x80 | (c & 63);
            }
        }
        return [size > largest ? 2 : 1, address, size];
    };
    // A write that waits for the lock is made at once when the page goes away (closed, or
    // hidden, after which a phone may end it without a word).
    var leaving = function() { if (document.visibilityState !== "visible") Module._sleuth_store_write_now(); };
    window.addEventListener("pagehide", function() { Module._sleuth_store_write_now(); });
    document.addEventListener("visibilitychange", leaving);
    window.addEventListener("storage", function(event) {
        // key null: the other tab cleared the whole storage, the item with it.
        if (event.storageArea !== window.localStorage || (event.key !== null && event.key !== item)) return;
        var read = Module.sleuthStoreRead(event.key === null ? null : event.newValue);
        Module._sleuth_store_changed(read[0], read[1], read[2]);
        if (read[1]) _free(read[1]);
    });
  },

  // The item `name` as Module.sleuthStoreRead gives it, or -1 when storage is refused.
  // *address (new bytes the caller frees) and *size as there.
  sleuth_store_read: function (name, address, size) {
    var text;
    try { text = window.localStorage.getItem(UTF8ToString(name)); } catch (e) { return -1; }
    var read = Module.sleuthStoreRead(text);
    HEAP32[address >> 2] = read[1];
    HEAP32[size >> 2] = read[2];
    return read[0];
  },

  // 1 when the item `name` now holds `size` bytes of UTF-8 text at `bytes`.
  sleuth_store_write: function (name, bytes, size) {
    var text = new TextDecoder("utf-8").decode(HEAPU8.subarray(bytes, bytes + size));
    try { window.localStorage.setItem(UTF8ToString(name), text); return 1; } catch (e) { return 0; }
  },

  // Copies the item `from` to the new item `to`: 0, -1 when `to` is taken, 1 when the storage
  // refused (a full quota).
  sleuth_store_copy: function (from, to) {
    try {
        var storage = window.localStorage, name = UTF8ToString(to);
        if (storage.getItem(name) !== null) return -1;
        var text = storage.getItem(UTF8ToString(from));
        if (text === null) return 1;
        storage.setItem(name, text);
        return 0;
    } catch (e) { return 1; }
  },

  // The names of the items that start with `prefix`, one a line (new text the caller frees).
  sleuth_store_names: function (prefix) {
    var start = UTF8ToString(prefix), names = [];
    try {
        for (var i = 0; i < window.localStorage.length; ++i) {
            var name = window.localStorage.key(i);
            if (name !== null && name.indexOf(start) === 0 && name.indexOf("\n") < 0) names.push(name);
        }
    } catch (e) {}
    var text = names.join("\n"), size = lengthBytesUTF8(text) + 1, copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  },

  // Asks for a write under the Web Lock `name` where the browser has Web Locks (a secure
  // context), else writes at once: sleuth_store_write_now runs with the lock held.
  sleuth_store_ask_write: function (lockName) {
    var name = UTF8ToString(lockName), now = function() { Module._sleuth_store_write_now(); };
    var locks = typeof navigator !== "undefined" ? navigator.locks : undefined;
    if (!locks || typeof locks.request !== "function") { now(); return; }
    try {
        locks.request(name, now).catch(function() { now(); });
    } catch (e) { now(); }
  },

  // Reads the item back a moment after a write: another tab's write that crossed ours lands
  // within milliseconds.
  sleuth_store_read_back_later: function (milliseconds, generation) {
    setTimeout(function() { Module._sleuth_store_read_back(generation); }, milliseconds);
  },

  sleuth_store_refused: function () {
    if (Module.sleuthNotice) Module.sleuthNotice("This browser does not let the game save: solved cases will be lost when the page closes.");
  },

  sleuth_store_saved: function () {
    if (Module.sleuthNoticeGone) Module.sleuthNoticeGone("This browser does not let the game save: solved cases will be lost when the page closes.");
  },

  sleuth_store_kept_aside: function (name) {
    if (!Module.sleuthNotice) return;
    Module.sleuthNotice("Part of the saved progress could not be read. The game keeps it as it was, in this " +
        "browser's storage as \"" + UTF8ToString(name) + "\", and saves the rest as before.");
  },
});
