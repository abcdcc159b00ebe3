int LowerAnswer();
int main() {
    return LowerAnswer() == 42 ? 0 : 1;
}
