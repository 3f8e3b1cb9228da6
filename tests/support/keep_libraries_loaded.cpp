#if __has_feature(address_sanitizer)

// SDL unloads the GL driver with the last window. Whatever the driver's globals pointed at would then be
// reported as leaked, by a module that no suppression can name any more.
extern "C" int dlclose(void* /*library*/) {
  return 0;
}

#endif
