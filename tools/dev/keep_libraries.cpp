// The GL driver keeps a few allocations in its globals. Were it unloaded with the renderer, the leak checker
// would report them as lost, from a module that it can no longer name.
#if __has_feature(address_sanitizer)
extern "C" int dlclose(void* /*library*/) {
  return 0;
}
#endif
