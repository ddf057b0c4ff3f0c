#pragma once
// Extended attributes, ACLs among them (system.posix_acl_access), carried
// from a file to the new version that replaces it.
#include <string>

// Copies every extended attribute of the file at path (not following a
// link) onto the open file fd. False when one could not be copied, so the
// new version would not be what the old one was to others.
bool CopyExtendedAttributes(const std::string& path, int fd);
