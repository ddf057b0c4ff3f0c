/*
 * Draws a line of marked text, with GiftMarkerFor supplying the gift markers.
 */
#include "mailer/RenderLine.h"

#include "formats/mail/GiftCodes.h"

void RenderLine(int column, int row, std::string_view text) { PageWriteMarked(column, row, text, GiftMarkerFor); }
