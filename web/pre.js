// Runs before the game starts: the save folder lives in the browser's storage (IndexedDB). It is
// read in before main() and copied back after every change the game commits.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.XDG_DATA_HOME = '/persistent';
  FS.mkdir('/persistent');
  FS.mount(IDBFS, {}, '/persistent');
  addRunDependency('cartguard-save');
  FS.syncfs(true, function (err) {
    if (err) console.error('cartguard: the browser storage cannot be read (' + err + '); progress is not kept');
    removeRunDependency('cartguard-save');
  });
});

// One copy at a time; a change made while one runs is copied by the next.
Module.cartguardPersist = (function () {
  let running = false, again = false;
  function run() {
    running = true;
    FS.syncfs(false, function (err) {
      if (err) console.error('cartguard: the save cannot be copied to the browser storage (' + err + ')');
      running = false;
      if (again) { again = false; run(); }
    });
  }
  return function () { if (running) again = true; else run(); };
})();
