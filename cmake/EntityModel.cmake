# terrarch_entity_model(<target> NAMESPACE <ns> CATALOGUES <file.json>... [DEPS <libs>...])
#
# Generates the entity model of the given catalogues (one per context) at build time with
# tools/entity_model and builds it as the library <target>. The files land in the build tree under
# generated/<folder of the caller>, so they are included as "<folder of the caller>/<context>_context.hpp".
function(terrarch_entity_model target)
  cmake_parse_arguments(M "" "NAMESPACE" "CATALOGUES;DEPS" ${ARGN})
  if(NOT M_NAMESPACE OR NOT M_CATALOGUES)
    message(FATAL_ERROR "terrarch_entity_model(${target}): NAMESPACE and CATALOGUES are required")
  endif()
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(out ${PROJECT_BINARY_DIR}/generated/${rel})
  set(generator ${PROJECT_SOURCE_DIR}/tools/entity_model/generate.py)
  set(catalogues "")
  foreach(c ${M_CATALOGUES})
    get_filename_component(abs ${c} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND catalogues ${abs})
  endforeach()
  set(command ${Python3_EXECUTABLE} -B ${generator} --namespace ${M_NAMESPACE} --out ${out} --include-prefix ${rel})
  # The file list depends on the contexts named in the catalogues: read it now, and again whenever a
  # catalogue changes.
  execute_process(COMMAND ${command} --list-outputs ${catalogues}
                  OUTPUT_VARIABLE outputs ERROR_VARIABLE error RESULT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "terrarch_entity_model(${target}): ${error}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${catalogues})
  file(GLOB generator_sources ${PROJECT_SOURCE_DIR}/tools/entity_model/*.py)
  add_custom_command(OUTPUT ${outputs}
                     COMMAND ${command} ${catalogues}
                     DEPENDS ${catalogues} ${generator_sources}
                     COMMENT "Generating the entity model ${target}"
                     VERBATIM)
  terrarch_library(${target} SOURCES ${outputs} DEPS terrarch_engine_ecs ${M_DEPS})
  # The model's files share nearly all their includes: compiled one batch per context (each batch has one
  # file of each kind, so their file-local helpers never meet), they parse them nine times instead of forty.
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  foreach(c ${catalogues})
    get_filename_component(context ${c} NAME_WE)
    foreach(o ${outputs})
      get_filename_component(file ${o} NAME_WE)
      if(file MATCHES "^${context}_(model|texts|events|accessors_[0-9]+)$")
        set_source_files_properties(${o} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${context})
      endif()
    endforeach()
  endforeach()
endfunction()
