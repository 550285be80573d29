// Compiles the tests' precompiled headers once (see tests/CMakeLists.txt); nothing else.
