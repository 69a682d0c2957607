# Fails when a source of a code folder includes a header of a folder above it.
# Run as: cmake -DRAIZ=<source tree> -P VerificaCamadas.cmake
# The folders, lowest first; a folder may include itself and those before it.
set(CAMADAS
  core/base core/system core/widgets core/data core/state
  shell users registers acts documents entries birth marriage death livroe exports sirc)

if(NOT DEFINED RAIZ)
  message(FATAL_ERROR "RAIZ não informada")
endif()

function(_nivel caminho saida)
  set(_n -1)
  set(_i 0)
  foreach(c IN LISTS CAMADAS)
    string(LENGTH "${c}/" _t)
    string(SUBSTRING "${caminho}" 0 ${_t} _p)
    if(_p STREQUAL "${c}/")
      set(_n ${_i})
    endif()
    math(EXPR _i "${_i} + 1")
  endforeach()
  set(${saida} ${_n} PARENT_SCOPE)
endfunction()

set(_erros "")
foreach(c IN LISTS CAMADAS)
  file(GLOB_RECURSE _fontes "${RAIZ}/${c}/*.h" "${RAIZ}/${c}/*.cpp")
  foreach(f IN LISTS _fontes)
    file(RELATIVE_PATH _rel "${RAIZ}" "${f}")
    _nivel("${_rel}" _nf)
    file(STRINGS "${f}" _incs REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(l IN LISTS _incs)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" _h "${l}")
      _nivel("${_h}" _nh)
      if(_nh GREATER _nf)
        list(APPEND _erros "${_rel} inclui ${_h}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(_erros)
  list(JOIN _erros "\n  " _texto)
  message(FATAL_ERROR "Camada inferior incluindo camada superior:\n  ${_texto}")
endif()
