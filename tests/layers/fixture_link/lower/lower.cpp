// The lower folder reaching up by a bare declaration: the include check cannot see this.
int UpperAnswer();
int LowerAnswer() {
    return UpperAnswer() + 1;
}
