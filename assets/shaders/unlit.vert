// Unlit surfaces, lines, trails and particles: texture transform and vertex colour.
uniform vec4 _MainTex_ST;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_color = a_color;
    gl_Position = u_mvp * vec4(a_position, 1.0);
}
