/*
 * Builds the seven-by-seven Klondike grid; row 5 reads five blanks, "1", then "0".
 */
#include "table/i_view_base_commands.h"

DealContract MakeDealContract() {
    DealContract grid;
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col)
            grid[row][col].assign(1, col < row ? ' ' : (col == row ? '1' : '0'));
    return grid;
}
