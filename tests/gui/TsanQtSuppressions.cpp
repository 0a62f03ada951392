// Under ThreadSanitizer only: Qt from the distribution is not instrumented, so
// the raster engine's pooled painting threads, joined inside Qt, show up as
// races on the images the view paints (and reporting each one costs minutes).
// These suppressions also hide reports whose stacks pass through Qt's event
// loop, so the core's threading is checked by its Qt-free tests, not here.
// QProcess starts the screen tools (import, xdotool) by fork and exec while the
// window's threads run; the child only execs, so ThreadSanitizer must not stop it.
#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_options() {
  return "ignore_noninstrumented_modules=1:die_after_fork=0";
}

extern "C" const char* __tsan_default_suppressions() {
  return "race:libQt6Core.so\n"
         "race:libQt6Gui.so\n"
         "race:libQt6Widgets.so\n"
         "race:libglib-2.0.so\n"
         "race:libfontconfig.so\n"
         // The browser engine's pool threads may still be winding down at exit.
         "thread:libQt6WebEngineCore.so\n"
         "race:libQt6WebEngineCore.so\n";
}
#endif
