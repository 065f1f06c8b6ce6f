// Plays an office program or a word processor on Windows, which alone lets a program keep others
// away from a file. "exchange_holder hold FILE" opens the file without sharing it, says "held",
// and closes it when a line comes in. "exchange_holder rewrite FILE COUNT" rewrites the file in
// place COUNT times, sharing it for reading only, as the office does; it says "rewriting", and at
// the end how many of its openings failed. The file's name comes as UTF-16, so that no code page
// stands between the test and the file.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>
#include <windows.h>

namespace {

std::vector<char> contentOf(const wchar_t* file)
{
    HANDLE handle = CreateFileW(file, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::vector<char> bytes(GetFileSize(handle, nullptr));
    DWORD read = 0;
    ReadFile(handle, bytes.data(), DWORD(bytes.size()), &read, nullptr);
    CloseHandle(handle);
    return bytes;
}

int hold(const wchar_t* file)
{
    HANDLE handle = CreateFileW(file, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return 1;
    std::cout << "held" << std::endl;
    std::string line;
    std::getline(std::cin, line);
    CloseHandle(handle);
    std::cout << "released" << std::endl;
    return 0;
}

int rewrite(const wchar_t* file, int count)
{
    const std::vector<char> bytes = contentOf(file);
    const DWORD half = DWORD(bytes.size() / 2);
    int failed = 0;
    std::cout << "rewriting" << std::endl;
    for (int round = 0; round < count; ++round) {
        HANDLE handle = CreateFileW(file, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            ++failed;
            continue;
        }
        // In two steps, so that a reader may come upon a half-written table.
        DWORD written = 0;
        SetEndOfFile(handle);
        WriteFile(handle, bytes.data(), half, &written, nullptr);
        Sleep(0);
        WriteFile(handle, bytes.data() + half, DWORD(bytes.size()) - half, &written, nullptr);
        CloseHandle(handle);
    }
    std::cout << failed << std::endl;
    return 0;
}

} // namespace

int main()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count == 3 && std::wstring(arguments[1]) == L"hold")
        return hold(arguments[2]);
    if (count == 4 && std::wstring(arguments[1]) == L"rewrite")
        return rewrite(arguments[2], std::stoi(arguments[3]));
    std::fputs("usage: exchange_holder hold FILE | exchange_holder rewrite FILE COUNT\n", stderr);
    return 2;
}
