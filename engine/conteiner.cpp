/*
 * Builds a pile from its slot id and cards.
 */
#include "engine/conteiner.h"

Conteiner::Conteiner(int id, std::vector<Card> element) : id(id), element(std::move(element)) {}
