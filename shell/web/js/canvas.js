// The page's canvas for the program (shell/web/main.cpp calls these): the watch on its size
// and the device's pixel ratio, and the magnifier's control beside it. An emscripten library
// (linked into sleuth.js with --js-library), not one of the page's own files.
mergeInto(LibraryManager.library, {
  sleuth_watch_canvas_size: function () {
    var canvas = Module.canvas;
    var tell = function() { Module._sleuth_canvas_resized(); };
    if (window.ResizeObserver) {
        var observer = new ResizeObserver(tell);
        try { observer.observe(canvas, { box: "device-pixel-content-box" }); } catch (e) { observer.observe(canvas); }
    }
    window.addEventListener("resize", tell);
    var watchRatio = function() {
        if (!window.matchMedia) return;
        var query = window.matchMedia("(resolution: " + window.devicePixelRatio + "dppx)");
        var changed = function() { query.removeEventListener("change", changed); tell(); watchRatio(); };
        query.addEventListener("change", changed);
    };
    watchRatio();
  },

  sleuth_magnifier_control: function (offered, on, zoom, barWidth) {
    var control = document.getElementById("magnifier");
    if (!control) {
        control = document.createElement("div");
        control.id = "magnifier";
        control.style.cssText = "position:fixed;z-index:5;left:calc(env(safe-area-inset-left) + 4px);top:8px;display:flex;" +
            "flex-direction:column;gap:10px";
        var button = function(id, label, what) {
            var b = document.createElement("button");
            b.id = id;
            b.setAttribute("aria-label", label);
            b.style.cssText = "width:48px;height:48px;border:2px solid #fff;border-radius:50%;background:rgba(0,0,0,0.55);" +
                "color:#fff;font:bold 15px sans-serif;padding:0;touch-action:manipulation";
            b.addEventListener("click", function(event) { event.preventDefault(); Module._sleuth_magnifier_button(what); });
            control.appendChild(b);
            return b;
        };
        button("magnifier-toggle", "Zoom", 0);
        button("magnifier-zoom", "Magnifier zoom", 1);
        document.body.appendChild(control);
    }
    control.style.display = offered ? "flex" : "none";
    control.style.width = barWidth + "px";
    var toggle = document.getElementById("magnifier-toggle"), level = document.getElementById("magnifier-zoom");
    toggle.textContent = "Zoom";
    toggle.style.background = on ? "#fff" : "rgba(0,0,0,0.55)";
    toggle.style.color = on ? "#000" : "#fff";
    toggle.setAttribute("aria-pressed", on ? "true" : "false");
    level.textContent = "\u00d7" + zoom;
    level.hidden = !on;
  },
});
