// The player's folder kept in IndexedDB (BrowserFolder.h). Its state is Module.quilloraFolder:
// loaded once IndexedDB answered, kept when it could be read, writing while a write is on its
// way, and again when a change came during that write.
mergeInto(LibraryManager.library, {
  quilloraMountFolder__deps: ["$FS", "$IDBFS"],
  quilloraMountFolder: function (path) {
    var folder = { loaded: false, kept: false, writing: false, again: false };
    Module.quilloraFolder = folder;
    var mountPoint = UTF8ToString(path);
    FS.mkdirTree(mountPoint);
    FS.mount(IDBFS, {}, mountPoint);
    FS.syncfs(true, function (error) {
      if (error) {
        console.warn("Quillora: this browser keeps no progress for the page:", error);
      }
      folder.kept = !error;
      folder.loaded = true;
    });
  },

  quilloraWriteFolder__deps: ["$FS"],
  quilloraWriteFolder: function () {
    var folder = Module.quilloraFolder;
    if (!folder || !folder.kept) {
      return;
    }
    if (folder.writing) {
      folder.again = true;
      return;
    }
    folder.writing = true;
    var write = function () {
      folder.again = false;
      FS.syncfs(false, function (error) {
        if (error) {
          console.warn("Quillora: progress not kept this time:", error);
        }
        if (folder.again) {
          write();
        } else {
          folder.writing = false;
        }
      });
    };
    write();
  },

  quilloraIsFolderSettled: function () {
    var folder = Module.quilloraFolder;
    return folder && folder.loaded && !folder.writing ? 1 : 0;
  },
});
