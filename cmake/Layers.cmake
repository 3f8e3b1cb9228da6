# Parsing these anew for every file would double the time of a first build.
set(GORVIK_STANDARD_HEADERS
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
  <ranges> <set> <span> <string> <unordered_map> <vector>)

# A static library of every source below FOLDERS except main.cpp. Its include directory holds links to
# those folders alone, so including a header of a higher layer does not compile.
function(gorvik_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "FOLDERS;USES;LINKS")
  set(headers ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${headers})
  set(sources)
  foreach(folder IN LISTS LAYER_FOLDERS)
    get_filename_component(leaf ${folder} NAME)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${headers}/${leaf} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${headers})
  target_precompile_headers(${name} PRIVATE ${GORVIK_STANDARD_HEADERS})
  target_link_libraries(${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_LINKS})
endfunction()

function(gorvik_program name folder layer)
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${layer})
endfunction()
