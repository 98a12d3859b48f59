// The page's side of the game, run before main(): saved progress kept in the browser's IndexedDB (one tab
// at a time), the network status, the browser's back gesture, audio on the first touch and off while
// hidden, the screen wake lock in battle, a phone held sideways, and frame statistics.
var taPersistentRoot = '/persistent';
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
    if (typeof indexedDB === 'undefined' || !indexedDB) { noStorage(); return; }
    try {
      FS.mount(IDBFS, {}, taPersistentRoot);
    } catch (e) { noStorage(); return; }
    // Reading uses the file system's own loader: progress saved by every earlier build loads as it was.
    FS.syncfs(true, function (err) {
      if (err) { noStorage(); return; }
      IDBFS.getDB(taPersistentRoot, function (dbErr, db) {
        if (dbErr) { noStorage(); return; }
        taStorage.db = db;
        taStorage.committed = taSavedFiles();
        taAskPersistentStorage();
        removeRunDependency('ta-storage');
      });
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

// A browser may clear an origin's storage when space runs short unless the page asked to keep it.
function taAskPersistentStorage() {
  if (!navigator.storage || !navigator.storage.persist) return;
  navigator.storage.persisted().then(function (already) {
    return already || navigator.storage.persist();
  }).then(function (kept) {
    taStorage.kept = !!kept;
  }, function () {});
}

// Saved progress. The game writes its files into memory; the page copies them to IndexedDB in the same
// format the file system's loader reads. Two groups, each copied in one transaction, so a group is
// stored whole or not at all: the store (every saved value: small, copied in the frame after each
// commit) and the battle replays (growing with every input, copied when the battle scene closes, and
// when the page is hidden). A file's copy counts only once its transaction has committed; a failed or
// stuck copy raises taStorageFailing (the game shows its store notice) and is tried again.
var taStorage = { db: null, committed: {}, groups: {}, kept: false };
var kTaStuckMs = 8000;
var kTaRetryMs = [1000, 2000, 5000, 10000, 30000];

function taGroupOf(path) {
  return /\/replays(\/|$)/.test(path) ? 'replays' : 'store';
}

// Every file and folder under the saved root: path -> { signature, node }. The log changes with every
// line: it goes with the store's next copy but never starts one.
function taSavedFiles() {
  var files = {};
  var walk = function (path) {
    var names;
    try { names = FS.readdir(path); } catch (e) { return; }
    for (var i = 0; i < names.length; ++i) {
      if (names[i] === '.' || names[i] === '..') continue;
      var full = path + '/' + names[i];
      var st = FS.stat(full);
      files[full] = { signature: st.mode + ':' + st.size + ':' + st.mtime.getTime(), stat: st };
      if (FS.isDir(st.mode)) walk(full);
    }
  };
  walk(taPersistentRoot);
  return files;
}

function taGroupState(group) {
  if (!taStorage.groups[group]) taStorage.groups[group] = { writing: false, again: false, failing: false, retries: 0, retryTimer: 0 };
  return taStorage.groups[group];
}

function taUpdateFailing() {
  var failing = false;
  for (var g in taStorage.groups) failing = failing || taStorage.groups[g].failing;
  Module.taStorageFailing = failing;
  window.taStorageFailing = failing;
}

// What a group's copy would write: changed and new files, and files gone since the last commit.
function taChanges(group, files, withLog) {
  var puts = [], deletes = [];
  for (var path in files) {
    if (taGroupOf(path) !== group) continue;
    if (!withLog && /\.log$/.test(path)) continue;
    if (taStorage.committed[path] !== files[path].signature) puts.push(path);
  }
  for (var old in taStorage.committed)
    if (taGroupOf(old) === group && !(old in files)) deletes.push(old);
  return { puts: puts, deletes: deletes };
}

function taWriteBack(group) {
  if (!taStorage.db) return;
  var state = taGroupState(group);
  if (state.writing) { state.again = true; return; }
  var files = taSavedFiles();
  var wanted = taChanges(group, files, false);
  if (!wanted.puts.length && !wanted.deletes.length && !state.failing) return;
  var changes = taChanges(group, files, true);
  if (!changes.puts.length && !changes.deletes.length) {
    state.failing = false;
    taUpdateFailing();
    return;
  }
  var transaction, done = {};
  try {
    transaction = taStorage.db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    changes.puts.forEach(function (path) {
      var st = files[path].stat;
      var entry = { 'timestamp': st.mtime, 'mode': st.mode };
      // readFile copies: the game may write the file again before the transaction has read it.
      if (FS.isFile(st.mode)) entry['contents'] = FS.readFile(path);
      store.put(entry, path);
      done[path] = files[path].signature;
    });
    changes.deletes.forEach(function (path) { store.delete(path); done[path] = null; });
  } catch (e) {
    taWriteFailed(group, e);
    return;
  }
  state.writing = true;
  // A request error aborts the whole transaction (nothing stops it): no file of the group tears.
  var stuck = setTimeout(function () {
    state.failing = true;
    taUpdateFailing();
    console.warn('Saving to the browser storage is taking long');
  }, kTaStuckMs);
  transaction.oncomplete = function () {
    clearTimeout(stuck);
    state.writing = false;
    for (var path in done) {
      if (done[path] === null) delete taStorage.committed[path];
      else taStorage.committed[path] = done[path];
    }
    state.failing = false;
    state.retries = 0;
    taUpdateFailing();
    if (state.again) { state.again = false; taWriteBack(group); }
  };
  transaction.onabort = function () {
    clearTimeout(stuck);
    state.writing = false;
    taWriteFailed(group, transaction.error);
  };
}

// For whoever tests the page: true once every saved file of the store is in IndexedDB.
window.taStoreSettled = function () {
  if (!taStorage.db) return false;
  var state = taGroupState('store');
  if (state.writing || state.failing) return false;
  var changes = taChanges('store', taSavedFiles(), false);
  return !changes.puts.length && !changes.deletes.length;
};

function taWriteFailed(group, error) {
  var state = taGroupState(group);
  state.failing = true;
  state.again = false;
  taUpdateFailing();
  console.warn('Saving to the browser storage failed (' + group + '): ' + (error && (error.name || error)));
  if (state.retryTimer) return;
  var wait = kTaRetryMs[Math.min(state.retries, kTaRetryMs.length - 1)];
  state.retries++;
  state.retryTimer = setTimeout(function () {
    state.retryTimer = 0;
    taWriteBack(group);
  }, wait);
}

// Everything now: the page is being hidden or closed (on a phone, hidden is the last moment it reliably
// gets to run; the transactions are started at once, before anything asynchronous).
function taWriteAll() {
  taWriteBack('store');
  taWriteBack('replays');
}

// The network status the game reads, from navigator.onLine and its events.
Module.taOnline = typeof navigator === 'undefined' || navigator.onLine !== false;
window.addEventListener('online', function () { Module.taOnline = true; });
window.addEventListener('offline', function () { Module.taOnline = false; });

// Frame statistics for whoever measures the page: the time of the first frame since the page began
// loading, and each frame's cost in milliseconds with its start time (the last 1200 frames).
window.taStats = { firstFrameMs: 0, frames: 0, samples: [] };
var taLastScene = '';
Module['taAfterFrame'] = function (frameMs, frames) {
  var stats = window.taStats;
  var now = performance.now();
  if (!stats.firstFrameMs) {
    stats.firstFrameMs = now;
    if (window.taFirstFrame) window.taFirstFrame();
  }
  stats.frames = frames;
  stats.samples.push([now, frameMs]);
  if (stats.samples.length > 1200) stats.samples.shift();
  window.taScene = Module.taScene;
  window.taTimeScale = Module.taTimeScale;
  taWriteBack('store');
  // The battle's replay is whole once its scene has closed.
  if (taLastScene === 'Game' && Module.taScene !== 'Game') taWriteBack('replays');
  taLastScene = Module.taScene;
  taUpdateWakeLock();
  taCheckOrientation();
};

Module['taRunEnded'] = function (exitCode) {
  window.taExitCode = exitCode;
  taWriteAll();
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
// The first touch also asks for the whole screen, held upright, where the browser allows it.
var taAskedFullscreen = false;
function taAudioContext() {
  var sdl = Module['SDL2'];
  return sdl && sdl.audioContext;
}
function taResumeAudio() {
  var context = taAudioContext();
  if (context && context.state === 'suspended' && !document.hidden) context.resume();
}
function taFirstTouch(event) {
  taResumeAudio();
  // Only the end of a touch lets a page go fullscreen; a mouse or keyboard means a desktop browser.
  var touchEnd = event.type === 'touchend' || (event.type === 'pointerup' && event.pointerType === 'touch');
  if (taAskedFullscreen || !touchEnd) return;
  taAskedFullscreen = true;
  var root = document.documentElement;
  if (!root.requestFullscreen || document.fullscreenElement) return;
  root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
    if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('portrait');
  }).catch(function () {});
}
['pointerdown', 'pointerup', 'touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
  document.addEventListener(type, taFirstTouch, { capture: true, passive: true });
});

// A screen wake lock while a battle runs: not in the pause menu, not while hidden (the browser drops it
// then anyway; it is asked again on return).
var taWakeLock = null, taWakeLockPending = false;
function taUpdateWakeLock() {
  var wanted = Module.taNeverSleep !== false && Module.taScene === 'Game' && Module.taTimeScale > 0 &&
               !document.hidden && !Module.taBlocked;
  window.taWakeLocked = !!taWakeLock;
  if (!navigator.wakeLock || taWakeLockPending) return;
  if (wanted && !taWakeLock) {
    taWakeLockPending = true;
    navigator.wakeLock.request('screen').then(function (lock) {
      taWakeLockPending = false;
      taWakeLock = lock;
      lock.addEventListener('release', function () { if (taWakeLock === lock) taWakeLock = null; });
    }, function () { taWakeLockPending = false; });
  } else if (!wanted && taWakeLock) {
    var lock = taWakeLock;
    taWakeLock = null;
    lock.release().catch(function () {});
  }
}

// A phone held sideways shows a column too narrow to play in: the game pauses and the page asks for the
// phone upright. Tablets (both sides at least 600 CSS pixels) keep the letterboxed game.
function taCheckOrientation() {
  var sideways = window.innerWidth > window.innerHeight && Math.min(window.innerWidth, window.innerHeight) < 600;
  if (sideways === !!Module.taBlocked) return;
  Module.taBlocked = sideways;
  var box = document.getElementById('turn');
  if (box) box.style.display = sideways ? 'flex' : 'none';
}

// Leaving the page: copy whatever is still waiting, and keep the audio quiet until it is back.
document.addEventListener('visibilitychange', function () {
  var context = taAudioContext();
  if (document.hidden) {
    taWriteAll();
    if (context && context.state === 'running') context.suspend();
  } else {
    taResumeAudio();
  }
  taUpdateWakeLock();
});
window.addEventListener('pagehide', taWriteAll);
