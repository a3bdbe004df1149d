# Fails when a source file includes a header of a higher layer, or of a
# sibling it is not allowed to use. Run as
#   cmake -DROOT=<source tree> -P CheckLayers.cmake
# Layers, lowest first: a folder may include its own headers and those of
# any lower layer. Siblings of one layer include each other only when the
# pair is listed in ALLOWED_SIBLINGS ("user>used"). A pair listed in
# FORBIDDEN ("user>used") may not include the lower layer either: the report
# prints the verdicts the rules recorded and never reaches into the rules or
# the analysis to work one out again.
set(LAYER_model 0)
set(LAYER_files 1)
set(LAYER_analysis 1)
set(LAYER_detailing 1)
set(LAYER_drawing 1)
set(LAYER_capacity 1)
set(LAYER_slenderness 1)
set(LAYER_run 2)
set(LAYER_report 3)
set(LAYER_search 4)
set(LAYER_ui 5)
set(LAYER_app 6)
set(LAYER_web 6)
# The browser's entry points use the batch tool's Qt-free report.
set(ALLOWED_SIBLINGS "web>app")
set(FORBIDDEN "report>detailing;report>analysis")

if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

set(_violations "")
foreach(_folder model files analysis detailing drawing capacity slenderness run report search ui app web)
  file(GLOB_RECURSE _files "${ROOT}/${_folder}/*.h" "${ROOT}/${_folder}/*.cpp")
  foreach(_file ${_files})
    file(STRINGS "${_file}" _lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z]+/")
    foreach(_line ${_lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([a-z]+)/.*" "\\1" _used "${_line}")
      if(_used STREQUAL _folder)
        continue()
      endif()
      file(RELATIVE_PATH _rel "${ROOT}" "${_file}")
      if(NOT DEFINED LAYER_${_used})
        list(APPEND _violations "${_rel}: includes \"${_used}/\", which is no layer of the program")
        continue()
      endif()
      list(FIND FORBIDDEN "${_folder}>${_used}" _forbidden)
      if(NOT _forbidden EQUAL -1)
        list(APPEND _violations "${_rel}: ${_folder} may not include ${_used}")
      elseif(LAYER_${_used} GREATER LAYER_${_folder})
        list(APPEND _violations "${_rel}: ${_folder} includes the higher layer ${_used}")
      elseif(LAYER_${_used} EQUAL LAYER_${_folder})
        list(FIND ALLOWED_SIBLINGS "${_folder}>${_used}" _found)
        if(_found EQUAL -1)
          list(APPEND _violations "${_rel}: ${_folder} includes its sibling ${_used}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(_violations)
  list(JOIN _violations "\n  " _text)
  message(FATAL_ERROR "Includes across layers:\n  ${_text}")
endif()
message(STATUS "Every include keeps to its layer")
