// The page's side of the game, run before main(): saved progress in the browser's IndexedDB (one tab
// at a time), the browser's back gesture, audio on the first touch, and frame statistics.
var taPersistentRoot = '/persistent';
var taStorage = { persistent: false, flushing: false, again: false, signature: '' };
var taBackPresses = 0;

Module['arguments'] = (Module['arguments'] || []).concat(['--data-dir', taPersistentRoot + '/turret-arena']);
Module['preRun'] = [].concat(Module['preRun'] || []);
Module['preRun'].push(function () {
  addRunDependency('ta-storage');
  FS.mkdir(taPersistentRoot);
  taClaimStorage(function (claimed) {
    if (!claimed) {
      // Two tabs writing one store would overwrite each other's progress: this one never starts.
      taShowMessage('Turret Arena is already open in another tab. Play it there, or close it and reload ' +
                    'this page. Nothing is saved from this tab.', true);
      return;
    }
    var noStorage = function () {
      taShowMessage('This browser does not allow saved data for this page: progress will not be kept.', false);
      removeRunDependency('ta-storage');
    };
    if (typeof indexedDB === 'undefined') { noStorage(); return; }
    try {
      FS.mount(IDBFS, {}, taPersistentRoot);
    } catch (e) { noStorage(); return; }
    FS.syncfs(true, function (err) {
      if (err) { noStorage(); return; }
      taStorage.persistent = true;
      removeRunDependency('ta-storage');
    });
  });
});

// One tab holds the store's lock for as long as it is open. Browsers without the Web Locks API get no
// such guard.
function taClaimStorage(done) {
  if (!navigator.locks || !navigator.locks.request) { done(true); return; }
  navigator.locks.request('turret-arena-store', { ifAvailable: true }, function (lock) {
    done(!!lock);
    return lock ? new Promise(function () {}) : undefined;
  });
}

// What the saved files look like now: names, sizes and change times (the log is left out: it changes
// with every line and is flushed along with the next saved value).
function taDataSignature(path) {
  var parts = [];
  var names;
  try { names = FS.readdir(path); } catch (e) { return ''; }
  for (var i = 0; i < names.length; ++i) {
    var name = names[i];
    if (name === '.' || name === '..' || /\.log$/.test(name)) continue;
    var full = path + '/' + name;
    var st = FS.stat(full);
    if (FS.isDir(st.mode)) parts.push(taDataSignature(full));
    else parts.push(full + ':' + st.size + ':' + st.mtime.getTime());
  }
  return parts.join('|');
}

// IndexedDB writes are asynchronous: a flush copies the changed files over after the frame that
// committed them; one more runs if something changed while it was under way.
function taFlush() {
  if (!taStorage.persistent) return;
  if (taStorage.flushing) { taStorage.again = true; return; }
  taStorage.flushing = true;
  FS.syncfs(false, function (err) {
    taStorage.flushing = false;
    if (err) console.warn('Saving to the browser storage failed: ' + err);
    if (taStorage.again) { taStorage.again = false; taFlush(); }
  });
}

function taFlushIfChanged() {
  if (!taStorage.persistent) return;
  var signature = taDataSignature(taPersistentRoot);
  if (signature === taStorage.signature) return;
  taStorage.signature = signature;
  taFlush();
}

// Frame statistics for whoever measures the page: the time of the first frame since the page began
// loading, and each frame's cost in milliseconds with its start time (the last 1200 frames).
window.taStats = { firstFrameMs: 0, frames: 0, samples: [] };
Module['taAfterFrame'] = function (frameMs, frames) {
  var stats = window.taStats;
  var now = performance.now();
  if (!stats.firstFrameMs) stats.firstFrameMs = now;
  stats.frames = frames;
  stats.samples.push([now, frameMs]);
  if (stats.samples.length > 1200) stats.samples.shift();
  taFlushIfChanged();
};

Module['taRunEnded'] = function (exitCode) {
  window.taExitCode = exitCode;
  taFlushIfChanged();
};

// The browser's back gesture is the game's back button: each press is counted for the next frame and
// the page's own history entry is put back, so the game stays open.
if (typeof window !== 'undefined' && window.history && history.pushState) {
  history.pushState({ turretArena: true }, '');
  window.addEventListener('popstate', function () {
    taBackPresses++;
    history.pushState({ turretArena: true }, '');
  });
}
Module['taTakeBackPresses'] = function () {
  var presses = taBackPresses;
  taBackPresses = 0;
  return presses;
};

// Browsers keep audio silent until the player touches the page; the first touch (or key) resumes it.
function taResumeAudio() {
  var sdl = Module['SDL2'];
  if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
}
['pointerdown', 'touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
  document.addEventListener(type, taResumeAudio, { capture: true, passive: true });
});

// Leaving the page: flush whatever is still pending.
document.addEventListener('visibilitychange', function () { if (document.hidden) taFlushIfChanged(); });
window.addEventListener('pagehide', taFlushIfChanged);
