// Options of the leak checker for the pointing tests, read by the sanitizer's run-time library
// when the tests are built with it (and unused otherwise).
//
// These tests load the video and tracking modules and their libraries while they run, which
// makes the C library grow each thread's table of thread-local blocks. The leak checker of this
// compiler misreads that grown table and crashes scanning it, so here it scans no thread-local
// storage. What is then reachable from nowhere else is that table itself and GLib's per-thread
// data, listed below; memory of the program's own that only thread-local storage reached would
// still be reported.

extern "C" const char* __lsan_default_options() { return "use_tls=0"; }

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dl_resize_dtv\n"
           "leak:g_malloc0\n";
}
