int UpperAnswer() {
    return 41;
}
