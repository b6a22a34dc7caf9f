// The headless runner: plays the program from a script into PNG pictures.
int main() { return 0; }
