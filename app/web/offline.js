// Installable and offline: the service worker (sw.js) keeps every file of
// the build, so the page starts with no network after its first visit.
if ('serviceWorker' in navigator && window.isSecureContext) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('no offline copy: ' + e));
  });
}
