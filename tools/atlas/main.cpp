/*
 * Reads the command line and runs one of two subcommands: one packs all sprites into pages, the
 * other writes a contact sheet of those that match a prefix. The work happens in callbacks during
 * parsing, so the handlers around the parse call catch its errors too.
 */
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "atlas/contact_sheet.h"
#include "atlas/pack.h"

int main(int argc, char** argv) {
    using namespace ww::atlas;

    CLI::App app("Turns the SVG sprites into atlas pages.", "wickward-atlas");
    std::string sprites = "assets/sprites", out, prefix;
    int cellSize = 200;
    app.add_option("--sprites", sprites, "The folder of drawings")->capture_default_str();
    // Fallthrough lets --sprites stand behind the subcommand's name as well. Since exactly one
    // subcommand runs, both can share `out`.
    app.require_subcommand(1)->fallthrough();

    CLI::App* pack = app.add_subcommand("pack", "Brings the pages and their index up to date");
    pack->add_option("--out", out, "The folder of generated content")->required();
    pack->callback([&] { Pack(ReadDrawings(sprites), out); });

    CLI::App* sheet = app.add_subcommand("sheet", "Shows sprites side by side with their names and pivots");
    sheet->add_option("prefix", prefix, "How the sprites' names begin");
    sheet->add_option("--out", out, "The PNG file to write")->required();
    sheet->add_option("--cell", cellSize, "Pixels for each sprite")->check(CLI::Range(32, 2048))->capture_default_str();
    sheet->callback([&] { WriteContactSheet(ReadDrawings(sprites, prefix), cellSize, out); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // ParseError is itself a std::exception, so it must be caught first. A request for help
        // arrives here too, and exit turns it into output and a status.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
