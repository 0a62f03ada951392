// Under AddressSanitizer only: the browser engine from the distribution is not
// instrumented, frees some of its own objects with a size other than the one
// they were made with, and leaves objects behind at exit. Neither can be told
// from a fault of ours, so the size check is off for the browser's tests and
// leaks whose stacks pass through the engine are not reported.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() {
  return "new_delete_type_mismatch=0";
}

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libQt6WebEngineCore.so\n"
         "leak:libfontconfig.so\n";
}
#endif
