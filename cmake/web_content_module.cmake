# Writes OUTPUT, an ES module, from LOADER, the file packager's classic
# script: its code runs inside the default export, on the module passed in
# as Module, so it adds the package's files before that module starts and
# leaves no global behind.
file(READ ${LOADER} body)
file(WRITE ${OUTPUT} "// Made at build time from the file packager's loader.\n"
                     "export default function addContent(Module) {\n${body}\n}\n")
