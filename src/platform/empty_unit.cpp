// Stands in for a source folder that has no source files yet.
