// Placeholder entry replaced by the store tool.
int main() { return 0; }
