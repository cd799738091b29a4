// The page's sound (engine/backends/web/WebAudio.cpp calls these): Web Audio's context, the
// sounds' bytes and decoded buffers by file, the music track and the sounding effects, all in
// Module.sleuthAudio. An emscripten library (linked into sleuth.js with --js-library): each
// function stands alone, as the program calls it.
mergeInto(LibraryManager.library, {
  sleuth_audio_start: function (address) {
    var Context = window.AudioContext || window.webkitAudioContext;
    var audio = Module.sleuthAudio = {
        folder: UTF8ToString(address), available: !!Context, context: (Context && Module.sleuthAudioContext) || null,
        files: {}, buffers: {}, reported: {},
        music: { file: null, loop: false, state: "stopped", source: null, offset: 0, startedAt: 0 },
        resuming: null,
        effects: [], pausedEffects: null,
        started: { music: 0, effects: 0 }  // sources started, for the page's tests
    };
    if (!Context) {
        if (Module.sleuthNotice) Module.sleuthNotice("This browser has no Web Audio: the game plays without sound.");
        return;
    }
    // The context is made ahead by the page while the title's files are on its way
    // (Module.sleuthAudioContext, shell/web/loader.js): the first one a browser makes takes it
    // a while (its audio service starts), which the first tap would otherwise wait for. Where
    // the browser wants a gesture it starts suspended, and the player's first gesture only
    // resumes it; where the page made none (a script's run), the gesture makes it. Until it
    // runs, the music asked for waits ("waiting", its track decoded meanwhile) and effects are
    // dropped. One tap brings several of the events below; `resuming` is the one resume they
    // share until it settles (an effect asked for meanwhile waits for it).
    var unlock = function() {
        if (!audio.available) return;
        // Only an event that lets sound start may make or resume the context (a touch's end
        // does, its start does not): one made or resumed earlier would stay suspended.
        // Browsers without the userActivation record take any of the events.
        if (navigator.userActivation && !navigator.userActivation.isActive) return;
        var startWaitingMusic = function() {
            if (audio.music.state === "waiting") Module.sleuthAudioStartMusic(audio.music.offset);
        };
        if (!audio.context) {
            try { audio.context = new Context(); } catch (e) {
                audio.available = false;
                if (Module.sleuthNotice) Module.sleuthNotice("Sound could not start in this browser: the game plays without sound.");
                return;
            }
            // Made inside the gesture, it usually runs at once.
            if (audio.context.state === "running") { startWaitingMusic(); return; }
        }
        if (audio.context.state === "running" || audio.resuming) return;
        audio.resuming = audio.context.resume().then(function() {
            audio.resuming = null;
            startWaitingMusic();
        }, function() {
            audio.resuming = null;
            if (Module.sleuthNotice) Module.sleuthNotice("This browser blocked the sound: the game plays without it.");
        });
    };
    ["pointerdown", "touchend", "keydown", "mousedown"].forEach(function(kind) {
        window.addEventListener(kind, unlock, { capture: true, passive: true });
    });
    var fail = function(file) {
        if (!audio.reported[file]) {
            audio.reported[file] = true;
            Module.sleuthLog("sound \"" + file + "\" is missing or does not decode; it stays silent");
        }
        return null;
    };
    // A file's bytes, fetched once (also before there is a context to decode them). The page's
    // loader resolves the game's name to the file served for it (the kind this browser plays).
    var fetchSound = Module.sleuthSoundFile || function(file) { return fetch(audio.folder + "/" + encodeURIComponent(file)); };
    audio.bytes = function(file) {
        if (!audio.files[file]) {
            audio.files[file] = fetchSound(file)
                .then(function(response) { if (!response.ok) throw new Error(response.status); return response.arrayBuffer(); });
        }
        return audio.files[file];
    };
    // A file decoded, once; only with a context.
    audio.buffer = function(file) {
        if (!audio.buffers[file]) {
            audio.buffers[file] = audio.bytes(file)
                .then(function(bytes) {
                    delete audio.files[file];  // decoding takes the bytes over
                    return new Promise(function(resolve, reject) { audio.context.decodeAudioData(bytes, resolve, reject); });
                })
                .catch(function() { return fail(file); });
        }
        return audio.buffers[file];
    };
    Module.sleuthAudioStartMusic = function(offset) {
        var music = audio.music;
        var file = music.file;
        if (!audio.context || audio.context.state !== "running") {
            // Before the first gesture: the track is fetched now (and decoded, where the context
            // is made) and starts once the gesture has the context running.
            music.state = "waiting";
            music.offset = offset;
            if (audio.context) audio.buffer(file);
            else audio.bytes(file).catch(function() { delete audio.files[file]; });
            return;
        }
        audio.buffer(file).then(function(buffer) {
            if (music.file !== file || (music.state !== "playing" && music.state !== "waiting") || !buffer) return;
            if (audio.context.state !== "running") { music.state = "waiting"; music.offset = offset; return; }
            // At most one track sounds: a start that overtook this one gives way.
            if (music.source) { try { music.source.stop(); } catch (e) {} music.source.disconnect(); }
            var source = audio.context.createBufferSource();
            source.buffer = buffer;
            source.loop = music.loop;
            source.connect(audio.context.destination);
            source.start(0, offset % buffer.duration);
            ++audio.started.music;
            music.source = source;
            music.state = "playing";
            music.startedAt = audio.context.currentTime - offset;
            music.duration = buffer.duration;
        });
    };
  },

  sleuth_audio_music: function (op, fileText, loop) {
    var audio = Module.sleuthAudio;
    if (!audio || !audio.available) return;
    var music = audio.music;
    var halt = function() {
        if (music.source) { try { music.source.stop(); } catch (e) {} music.source.disconnect(); music.source = null; }
    };
    if (op === 0) {  // play
        halt();
        music.file = UTF8ToString(fileText);
        music.loop = loop !== 0;
        music.state = "playing";
        Module.sleuthAudioStartMusic(0);
    } else if (op === 1) {  // pause
        if (music.state === "waiting") { music.state = "paused"; music.offset = 0; return; }
        if (music.state !== "playing") return;
        var played = music.source ? audio.context.currentTime - music.startedAt : 0;
        halt();
        music.offset = played;
        music.state = "paused";
    } else if (op === 2) {  // resume
        if (music.state !== "paused") return;
        if (!music.loop && music.duration && music.offset >= music.duration) { music.state = "stopped"; return; }
        music.state = "playing";
        Module.sleuthAudioStartMusic(music.offset);
    } else {  // stop: the track stays loaded (its buffer is cached)
        halt();
        music.state = "stopped";
    }
  },

  sleuth_audio_effects: function (op, fileText) {
    var audio = Module.sleuthAudio;
    // Before the first gesture there is no context: no effect sounds, none is paused.
    if (!audio || !audio.context) return;
    var start = function(buffer, offset) {
        var source = audio.context.createBufferSource();
        source.buffer = buffer;
        source.connect(audio.context.destination);
        var effect = { source: source, buffer: buffer, startedAt: audio.context.currentTime - offset };
        source.onended = function() {
            var at = audio.effects.indexOf(effect);
            if (at >= 0) audio.effects.splice(at, 1);
        };
        source.start(0, offset);
        ++audio.started.effects;
        audio.effects.push(effect);
    };
    var halt = function(effect) {
        effect.source.onended = null;
        try { effect.source.stop(); } catch (e) {}
        effect.source.disconnect();
    };
    if (op === 0) {  // play once
        // Before the player's first gesture an effect is dropped; during the resume that the
        // gesture began it plays once the resume is done.
        if (audio.context.state !== "running" && !audio.resuming) return;
        Promise.all([audio.buffer(UTF8ToString(fileText)), audio.resuming]).then(function(ready) {
            if (ready[0] && audio.context.state === "running") start(ready[0], 0);
        });
    } else if (op === 1) {  // stop all
        audio.effects.forEach(halt);
        audio.effects = [];
        audio.pausedEffects = null;
    } else if (op === 2) {  // pause all
        var now = audio.context.currentTime;
        audio.pausedEffects = (audio.pausedEffects || []).concat(audio.effects.map(function(effect) {
            halt(effect);
            return { buffer: effect.buffer, offset: now - effect.startedAt };
        }));
        audio.effects = [];
    } else {  // resume all
        var paused = audio.pausedEffects || [];
        audio.pausedEffects = null;
        paused.forEach(function(effect) {
            if (effect.offset < effect.buffer.duration) start(effect.buffer, effect.offset);
        });
    }
  },
});
