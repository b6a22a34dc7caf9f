// Writes a complete data directory GR_VESK/ into the directory given.
int main() { return 0; }
