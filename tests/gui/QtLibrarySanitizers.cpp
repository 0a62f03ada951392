// Under AddressSanitizer only: Qt's libraries from the distribution are not
// instrumented. The browser engine frees some of its own objects with a size
// other than the one they were made with; it, the PDF view's renderer thread
// and the scroller that view grabs leave objects behind at exit, and on a real
// display the platform plugin keeps a session-bus connection until exit. None
// can be told from a fault of ours, so the size check is off for the GUI tests
// that link this file and leaks whose stacks pass through those libraries are
// not reported.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() {
  return "new_delete_type_mismatch=0";
}

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libQt6WebEngineCore.so\n"
         "leak:libfontconfig.so\n"
         "leak:libQt6Pdf.so\n"
         "leak:QScroller::grabGesture\n"
         "leak:libdbus-1.so\n";
}
#endif
