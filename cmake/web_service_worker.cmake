# Writes SITE/sw.js from TEMPLATE: the list of the site's files to cache and
# a cache name made from their content. The engine's two builds are left
# out of the list: the worker caches the one its page chose.
file(GLOB_RECURSE site_files LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM site_files sw.js page.stamp sw.js.in compressed.stamp)
# The compressed copies are how the server sends a file, not files of their own.
list(FILTER site_files EXCLUDE REGEX "\\.(br|gz)$")
list(SORT site_files)
set(hashes "")
set(cached "'./'")
foreach(name ${site_files})
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND hashes "${name}:${hash}\n")
  if(NOT name MATCHES "^pimbrook(-simd)?\\.(js|wasm)$")
    string(APPEND cached ", './${name}'")
  endif()
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 PIMBROOK_CACHE_VERSION)
set(PIMBROOK_CACHED_FILES "${cached}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
