# Runs of solitaire-deals on the shipped deal libraries.

set(DEALS_DIR ${CMAKE_SOURCE_DIR}/assets/deals)

# Every pair of both libraries replays to a win through the game's engine, within Vegas's two
# waste turns.
add_test(NAME tools.verify_one_card
  COMMAND solitaire-deals verify ${DEALS_DIR}/textAssetOneCard.txt --draw 1 --max-recycles 2)
add_test(NAME tools.verify_three_cards
  COMMAND solitaire-deals verify ${DEALS_DIR}/textAssetThreeCards.txt --draw 3 --max-recycles 2)

# The first 20 pairs of each library come out of their seed byte for byte again. The seeds, the
# state budget and the search kept to two turns are the ones of the commands in tools/README.md.
foreach(lib "OneCard;1;1" "ThreeCards;3;3")
  list(GET lib 0 name)
  list(GET lib 1 draw)
  list(GET lib 2 seed)
  add_test(NAME tools.regenerate_${name}
    COMMAND ${CMAKE_COMMAND}
      -DTOOL=$<TARGET_FILE:solitaire-deals>
      -DDRAW=${draw} -DSEED=${seed} -DCOUNT=20 -DSTATES=500000 -DRECYCLES=2 -DCAP_DIRECT=true
      -DLIBRARY=${DEALS_DIR}/textAsset${name}.txt
      -DOUT=${CMAKE_CURRENT_BINARY_DIR}/regenerated_${name}.txt
      -P ${CMAKE_CURRENT_SOURCE_DIR}/tools/regenerate.cmake)
endforeach()

# The search settings come from the command line.
add_test(NAME tools.search_flags
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:solitaire-deals>
    -DOUT=${CMAKE_CURRENT_BINARY_DIR}/search_flags_deal.txt
    -P ${CMAKE_CURRENT_SOURCE_DIR}/tools/search_flags.cmake)
