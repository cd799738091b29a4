// A picture the browser decoded (Module.sleuthPictures, filled by the page's loader) into
// the bound texture (engine/backends/web/WebPicture.cpp calls it). An emscripten library
// (linked into sleuth.js with --js-library).
mergeInto(LibraryManager.library, {
  // The page's picture `name` into the bound texture: 1 with its size in `size`, 0 when the
  // page has not decoded it (yet), -1 when the browser could not decode it (why in `why`,
  // `whySize` bytes at most).
  sleuth_upload_page_picture: function (name, size, why, whySize) {
    var key = UTF8ToString(name);
    var picture = Module.sleuthPictures ? Module.sleuthPictures[key] : undefined;
    if (!picture) return 0;
    if (!picture.bitmap) {
        stringToUTF8(picture.error || "the browser cannot decode it", why, whySize);
        return -1;
    }
    var gl = GLctx;
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.NONE);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, picture.bitmap);
    HEAP32[size >> 2] = picture.bitmap.width;
    HEAP32[(size >> 2) + 1] = picture.bitmap.height;
    if (Module.sleuthPictureUploaded) Module.sleuthPictureUploaded(key);
    return 1;
  },
});
