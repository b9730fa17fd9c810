// Full-screen passes: the blit quad (or a grid) with texture coordinates 0..1.
out vec2 v_uv;
void main() {
    v_uv = a_uv;
    gl_Position = u_mvp * vec4(a_position, 1.0);
}
