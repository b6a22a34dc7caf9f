// The program: the game in an SDL window.
int main() { return 0; }
