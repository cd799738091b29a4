// The page's own events for the program's input (engine/backends/web/WebInput.cpp calls
// sleuth_listen_to_page once): the page hidden and shown, the phone's back gesture, the end of
// the game, and touches and the mouse in CSS pixels of the canvas, handed to the program's
// sleuth_page_event, sleuth_touch_point and sleuth_touch_event. An emscripten library (linked
// into sleuth.js with --js-library).
mergeInto(LibraryManager.library, {
  sleuth_listen_to_page: function () {
    var tell = function(what) { Module._sleuth_page_event(what); };
    // The game is in the background while the page is hidden, and while the page asks to turn
    // the phone (loader.js); shown again when neither holds.
    var asksToTurn = function() { return !!(Module.sleuthAsksToTurn && Module.sleuthAsksToTurn()); };
    var report = function() { tell(document.hidden || asksToTurn() ? 0 : 1); };
    document.addEventListener("visibilitychange", report);
    window.addEventListener("sleuth-turn", report);
    window.addEventListener("pagehide", function() { tell(0); });
    window.addEventListener("pageshow", function() { if (!document.hidden) report(); });
    if (asksToTurn()) tell(0);
    // The phone's back gesture: the page keeps one history entry of its own above the page
    // itself, and stepping back from it is the back key; the entry is put back at once, so
    // the gesture never leaves the game. A script's steps back (history.back(), or go() by
    // any negative count) are one step at a time: a browser counts a burst of them from where
    // the first started, so a second step before the entry is back would leave the page.
    if (window.history && history.pushState) {
        var go = History.prototype.go, stepping = false;
        var stepBack = function() {
            if (stepping) return;
            stepping = true;
            go.call(history, -1);
        };
        history.back = stepBack;
        Module.sleuthLeavePage = function() { go.call(history, -2); };
        history.go = function(delta) { if (delta < 0) stepBack(); else go.apply(history, arguments); };
        if (!history.state || !history.state.sleuth) history.pushState({ sleuth: true }, "");
        window.addEventListener("popstate", function() {
            stepping = false;
            history.pushState({ sleuth: true }, "");
            tell(2);
        });
    }
    // The end of the game (back on the title): the sound stops, and the page goes back to
    // where the player came from: past its own entry and itself. With nothing before it (a
    // tab opened on the game) it says so plainly, and a tap starts the game again.
    var ended = function() {
        if (document.getElementById("game-ended")) return;
        var note = document.createElement("div");
        note.id = "game-ended";
        note.setAttribute("role", "alert");
        note.textContent = "The game has ended. Tap to play again.";
        note.style.cssText = "position:fixed;inset:0;z-index:20;display:flex;align-items:center;justify-content:center;" +
            "padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left);" +
            "background:#000;color:#fff;font:20px sans-serif;text-align:center;cursor:pointer";
        note.addEventListener("click", function() { location.reload(); });
        document.body.appendChild(note);
    };
    Module.sleuthGameEnded = function() {
        var audio = Module.sleuthAudio;
        if (audio) {
            audio.available = false;
            audio.music.state = "stopped";
            if (audio.context) { try { audio.context.close(); } catch (e) {} }
        }
        if (window.sleuth) window.sleuth.gameEnded = true;
        if (window.history && history.length > 2 && Module.sleuthLeavePage) {
            Module.sleuthLeavePage();
            setTimeout(ended, 2000);  // still here: the browser kept the page
        } else {
            ended();
        }
    };
    window.addEventListener("pageshow", function(event) {
        if (event.persisted && window.sleuth && window.sleuth.gameEnded) location.reload();
    });
    // Touches and the mouse in CSS pixels of the canvas, with their fractions (the browser's
    // client positions are fractional; whole pixels would move every tap up and left).
    var canvas = Module.canvas;
    var touchKinds = { touchstart: 0, touchmove: 1, touchend: 2, touchcancel: 3 };
    var onTouch = function(event) {
        var box = canvas.getBoundingClientRect();
        for (var i = 0; i < event.changedTouches.length; ++i) {
            var touch = event.changedTouches[i];
            Module._sleuth_touch_point(touch.identifier, touch.clientX - box.left, touch.clientY - box.top);
        }
        Module._sleuth_touch_event(touchKinds[event.type]);
        event.preventDefault();  // no mouse events made up from the touch, no scrolling, no zoom
    };
    Object.keys(touchKinds).forEach(function(kind) { canvas.addEventListener(kind, onTouch, { passive: false }); });
    var mouseDown = false;
    var onMouse = function(kind, event) {
        var box = canvas.getBoundingClientRect();
        Module._sleuth_touch_point(-1, event.clientX - box.left, event.clientY - box.top);
        Module._sleuth_touch_event(kind);
        event.preventDefault();
    };
    canvas.addEventListener("mousedown", function(event) {
        if (event.button !== 0) return;
        mouseDown = true;
        onMouse(0, event);
    });
    // Moves and the release count wherever the mouse goes once it is down.
    window.addEventListener("mousemove", function(event) { if (mouseDown && (event.buttons & 1)) onMouse(1, event); });
    window.addEventListener("mouseup", function(event) {
        if (event.button !== 0 || !mouseDown) return;
        mouseDown = false;
        onMouse(2, event);
    });
  },
});
