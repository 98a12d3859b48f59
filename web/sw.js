// The service worker: the page and every file of this build in a cache named for the build, served from
// there first (offline too). A new build installs beside the old one and waits; the page tells it to
// take over at the next start, before the game runs (web/index.html), never in the middle of play. The
// caches of older builds go when it takes over.
const kCache = 'turret-arena-%TA_BUILD%';
const kFiles = %TA_CACHED%;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('turret-arena-') && n !== kCache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page, whatever its flags; every other file by its exact (hashed) name.
  const key = request.mode === 'navigate' ? './' : request;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(key, { ignoreSearch: request.mode === 'navigate' }))
    .then((hit) => hit || fetch(request)));
});
