# Copies FROM to TO afresh when FROM holds newer page files than TO.
if(EXISTS ${FROM}/page.stamp AND (NOT EXISTS ${TO}/page.stamp OR ${FROM}/page.stamp IS_NEWER_THAN ${TO}/page.stamp))
  file(REMOVE_RECURSE ${TO})
  file(COPY ${FROM}/ DESTINATION ${TO})
endif()
