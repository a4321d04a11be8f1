// A stand-in sibling library for the loading tests.
extern "C" int SiblingAnswer() { return 42; }
